/*
 * Calls a worker to a clicked spot and lets it go once the work time is over. A click queues the
 * job, the worker then drives it through AssignWorker and ArrivedWorker, and Work ends it with
 * StopWorking, which frees the worker for its next job.
 */
#include "game/actors/WalkTestScene.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/actors/CWaypoints.h"
#include "game/actors/Worker.h"

namespace game {

THC_REGISTER_COMPONENT(WalkTestJob)
THC_REGISTER_COMPONENT(WalkTestStart)

void WalkTestJob::OnPointerClick(const engine::PointerEventData& /*e*/) {
    Worker::AddTarget(this, workerType, isReload);
}

void WalkTestJob::AssignWorker(Worker* worker) {
    if (CWaypoints* waypoints = CWaypoints::Instance)
        worker->MoveWorkNearTo(waypoints->GetNearPoint(transform().position()));
}

void WalkTestJob::ArrivedWorker(Worker* worker) {
    worker->NextDirection(transform().position() + engine::Vec3{0, 0, -1});
    worker->SetWorkAnimation("Work");
    StartRoutine(Work(worker));
}

engine::Routine WalkTestJob::Work(engine::Ref<Worker> worker) {
    co_await engine::Seconds(workTime);
    if (worker) worker->StopWorking(this);
}

void WalkTestStart::Start() {
    StartRoutine(ShowWorkers());
}

engine::Routine WalkTestStart::ShowWorkers() {
    // Each worker registers and hides itself in its Start, so showing them waits a frame for that.
    co_await engine::NextFrame();
    Worker::ShowAllWorkers();
}

}  // namespace game
