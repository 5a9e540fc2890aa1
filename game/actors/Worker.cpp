/*
 * Runs each worker's job queue by passing control between the worker and its head job. AddTarget
 * or AssignHead calls the job's AssignWorker, the job is expected to send the worker walking,
 * Arrived calls its ArrivedWorker, and StopWorking drops it and turns to the next. A living job
 * stays at the head until it is released, so one that never calls StopWorking holds up those
 * behind it. The static functions reach the workers through the shared Workers map, which is
 * filled as they start.
 */
#include "game/actors/Worker.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/actors/CWaypoints.h"
#include "game/actors/HatsSetter.h"

namespace game {

THC_REGISTER_COMPONENT(Worker)

namespace {
const int kSpeed = engine::Animator::StringToHash("Speed");
const int kDirectionX = engine::Animator::StringToHash("DirectionX");
const int kDirectionY = engine::Animator::StringToHash("DirectionY");
// A standing worker's speed; never exactly 0.
constexpr float kStandingSpeed = 0.0000001f;
// How long an idle worker rests before walking home.
constexpr double kRestBeforeHome = 2;
}  // namespace

void Worker::Awake() {
    People::Awake();
    // All workers must wake before the first one starts: Start fills the shared map, and a later
    // Awake would empty it again.
    Workers.clear();
}

void Worker::Start() {
    // Looked up first, because FaceViewer and Speed skip the animator while this is null.
    StateMachine = gameObject()->GetComponentInChildren<engine::Animator>(true);
    targets.reserve(20);
    StartPeople();
    FaceViewer();
    Speed(kStandingSpeed);
    Workers[workerType] = this;
    // Workers stay hidden until the pre-level shop closes.
    gameObject()->SetActive(false);
}

void Worker::Speed(float value) {
    People::Speed(value);
    if (StateMachine) StateMachine->SetFloat(kSpeed, value);
}

// With d = (3, 0, -2) the figure faces sideways, (1, 0); with d = (1, 0, -2) it faces the viewer,
// (0, -1). A step shorter than about 0.03 units keeps the old facing.
void Worker::NextDirection(engine::Vec3 nextPosition) {
    const engine::Vec3 d = nextPosition - transform().position();
    if (d.x * d.x + d.y * d.y + d.z * d.z < 0.001f || !StateMachine) return;
    // The vertical facing comes from the depth difference, not from the height.
    if (std::fabs(d.x) > std::fabs(d.z)) {
        StateMachine->SetFloat(kDirectionX, d.x >= 0 ? 1.f : -1.f);
        StateMachine->SetFloat(kDirectionY, 0);
    } else {
        StateMachine->SetFloat(kDirectionX, 0);
        StateMachine->SetFloat(kDirectionY, d.z >= 0 ? 1.f : -1.f);
    }
}

void Worker::FaceViewer() {
    NextDirection(transform().position() + engine::Vec3{0, 0, -1});
}

void Worker::Arrived() {
    Speed(kStandingSpeed);
    FaceViewer();
    // The queue is empty here when the walk was the one home.
    if (targets.empty()) return;
    if (targets.front().alive()) {
        targets.front().target->ArrivedWorker(this);
    } else {
        targets.erase(targets.begin());
        AssignHead();
    }
}

void Worker::AddTarget(IWorkerInteraction* target, WorkerType workerType, bool isReload) {
    if (!target) return;
    auto it = Workers.find(workerType);
    if (it == Workers.end() || !it->second) it = Workers.find(WorkerType::HERO);
    if (it == Workers.end() || !it->second) {
        engine::Log::Error(std::string("No worker for a job of ") + WorkerTypeName(workerType));
        return;
    }
    it->second->AddTarget(target, isReload);
}

void Worker::AddTarget(IWorkerInteraction* target, bool isReload) {
    if (isReload && ReloadPlace) {
        // On an empty queue this gives the order reload, target: the reload job is assigned at
        // once, and the target when the reload job releases the worker.
        if (auto* reload = ReloadPlace->GetComponent<IWorkerInteraction>())
            AddTarget(reload);
        else
            engine::Log::Error(gameObject()->name() + " ReloadPlace has no job");
    }
    AddTarget(target);
}

void Worker::AddTarget(IWorkerInteraction* target) {
    targets.push_back({target, dynamic_cast<engine::Object*>(target)});
    // Only a job that finds the queue empty is assigned here; the others wait for AssignHead. It
    // must already be queued, because a walk to where the worker stands calls Arrived at once, and
    // Arrived reads the head.
    if (targets.size() == 1) target->AssignWorker(this);
}

void Worker::StopWorking(IWorkerInteraction* /*obj*/) {
    // A hidden worker keeps its queue unchanged, the current job included.
    if (!gameObject()->activeInHierarchy()) return;
    FaceViewer();
    SetWorkAnimation("Idle");
    if (!targets.empty()) targets.erase(targets.begin());
    AssignHead();
}

void Worker::AssignHead() {
    while (!targets.empty() && !targets.front().alive()) targets.erase(targets.begin());
    if (targets.empty())
        StartRoutine(WaitAndGoHome());
    else
        targets.front().target->AssignWorker(this);
}

engine::Routine Worker::WaitAndGoHome() {
    FaceViewer();
    co_await engine::Seconds(kRestBeforeHome);
    // A job that came in meanwhile has already sent the worker on its way.
    if (!targets.empty()) co_return;
    // For the hero the home group is "isHome_HERO". If no point is found, MoveWorkTo ignores the
    // null and the worker stays where it is.
    if (CWaypoints* waypoints = CWaypoints::Instance)
        MoveWorkTo(waypoints->GetNearHomePoint(lastRoadPoint(),
                                               std::string("isHome_") + WorkerTypeName(workerType)));
}

void Worker::MoveWorkNearTo(Point* to) {
    if (!to) return;
    // Set before the walk begins: MoveNearTo may call Arrived at once, and setting the speed
    // afterwards would overwrite the standing speed with the running one.
    Speed(RunSpeed);
    MoveNearTo(to);
}

void Worker::MoveWorkTo(Point* to) {
    if (!to) return;
    Speed(RunSpeed);
    MoveTo(to);
}

void Worker::SetWorkAnimation(const std::string& animationName) {
    if (!StateMachine) return;
    StateMachine->Play(animationName, 0);
    // A zero step applies the new state now without advancing its time.
    StateMachine->Update(0);
}

void Worker::ShowAllWorkers() {
    for (auto& [type, worker] : Workers) {
        if (!worker) continue;
        worker->gameObject()->SetActive(true);
        worker->SetVisibility(true);
        worker->SetWorkAnimation("Idle");
        for (HatsSetter* hat : worker->gameObject()->GetComponentsInChildren<HatsSetter>(true)) hat->SetHat();
    }
}

// A walk under way keeps its speed, since RunSpeed is read when a job walk or a walk home begins.
void Worker::SetSpeed(float speed) {
    for (auto& [type, worker] : Workers)
        if (worker) worker->RunSpeed = speed;
}

engine::AnimatorStateInfo Worker::GetCurrentStateInfo() const {
    return StateMachine ? StateMachine->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{};
}

void Worker::SetStateTrigger(int t) {
    if (StateMachine) StateMachine->SetTrigger(t);
}

}  // namespace game
