// Workers: the registry by type, job queues served in order, reload places,
// the hero as fallback, facing, resting and walking home, and speed changes.
#include <gtest/gtest.h>

#include "WaypointsFixture.h"
#include "engine/anim/Animator.h"
#include "game/actors/Worker.h"

using namespace actors_test;
using game::Point;
using game::Worker;
using game::WorkerType;

namespace {

// A job at a waypoint: it sends the worker next to it, records what it is
// told and releases the worker when the test says so (or at once).
class TestJob : public engine::Component, public game::IWorkerInteraction {
    THC_COMPONENT(TestJob, engine::Component)
  public:
    // Borrowed from the fixture; it must be set before the job is queued, since both callbacks
    // write to it.
    std::vector<std::string>* events = nullptr;
    Point* point = nullptr;
    bool releaseAtOnce = false;
    // Set from arrival until Release, so Release may be called only in between.
    Worker* worker = nullptr;

    void AssignWorker(Worker* w) override {
        events->push_back("assign " + gameObject()->name());
        w->MoveWorkNearTo(point);
    }
    void ArrivedWorker(Worker* w) override {
        events->push_back("arrive " + gameObject()->name());
        worker = w;
        // Turns the worker toward a point one unit lower in z than the job, not toward the job
        // itself.
        w->NextDirection(transform().position() + engine::Vec3{0, 0, -1});
        if (releaseAtOnce) Release();
    }
    // The member is cleared before StopWorking because that call can assign the next job, and even
    // report its arrival, before it returns.
    void Release() {
        Worker* w = worker;
        worker = nullptr;
        w->StopWorking(this);
    }
};
THC_REGISTER_COMPONENT(TestJob)

constexpr double kStep = 1.0 / 64;
// Tolerance for a position reached by adding up many float steps.
constexpr float kEps = 1e-4f;

// Holds the three parameters the tests read back through Param and the state names they ask for.
const char* kController = R"({
  "parameters": [ {"name": "Speed", "type": "Float"}, {"name": "DirectionX", "type": "Float"},
                  {"name": "DirectionY", "type": "Float"} ],
  "layers": [ {"name": "Base", "states": [ {"name": "Idle"}, {"name": "Work"} ]} ] })";

// The hall: a row 0..4 along x at y = 0, home points at 0 (hero) and 4
// (waiter), and 5 above 2 (a counter's spot).
struct WorkerTest : ::testing::Test {
    // Declared before waypoints: members are initialised in this order, and BuildGraph needs a
    // running engine to create its objects.
    engine::Engine engine;
    game::CWaypoints* waypoints =
        BuildGraph({{0, 0, 0, "isHome_HERO"}, {1, 0}, {2, 0}, {3, 0}, {4, 0, 0, "isHome_WAITER"}, {2, 1}},
                   {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {2, 5}});
    std::vector<std::string> events;
    std::shared_ptr<engine::AnimatorController> controller;

    // A failed parse gives a null controller and fills error. EXPECT is used because gtest's
    // ASSERT macros return from the function, which a constructor does not allow.
    WorkerTest() {
        std::string error;
        controller = engine::AnimatorController::Parse(kController, "worker", error);
        EXPECT_TRUE(controller) << error;
    }
    Point* P(int i) const { return &waypoints->points[static_cast<size_t>(i)]; }
    // The position is set first because the worker's starting waypoint follows from where it
    // stands. The type may be set after AddComponent because the worker enters the registry only
    // in the next frame, which is why the tests run Frames(1) before using Workers.
    Worker* MakeWorker(const char* name, WorkerType type, int at) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(P(at)->position);
        auto* image = engine::GameObject::Create("image", go);
        image->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
        auto* w = go->AddComponent<Worker>();
        w->workerType = type;
        return w;
    }
    // Places the job on its waypoint but does not queue it; that takes AddTarget. Unless
    // releaseAtOnce is set, the test must call Release itself or the worker stays with the job.
    TestJob* MakeJob(const char* name, int at, bool releaseAtOnce = false) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(P(at)->position);
        auto* job = go->AddComponent<TestJob>();
        job->events = &events;
        job->point = P(at);
        job->releaseAtOnce = releaseAtOnce;
        return job;
    }
    // 64 frames make one second, and 1/64 is exact in binary, so the tests can count frames
    // without rounding drift.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kStep);
    }
    // The condition is tested before each step, so one that already holds costs no frame. The
    // default limit is 31.25 s of game time. A failed ASSERT here leaves only this helper, and the
    // calling test goes on.
    void FramesUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit && !done(); ++i) engine.Step(kStep);
        ASSERT_TRUE(done());
    }
    static float Param(Worker* w, const char* name) { return w->StateMachine->GetFloat(name); }
};

TEST_F(WorkerTest, WorkersRegisterByTypeStayHiddenAndAreShownStandingIdle) {
    Worker* hero = MakeWorker("Hero", WorkerType::HERO, 0);
    Worker* waiter = MakeWorker("Waiter", WorkerType::WAITER, 4);
    Frames(1);
    EXPECT_EQ(Worker::Workers.size(), 2u);
    EXPECT_EQ(Worker::Workers.at(WorkerType::HERO).get(), hero);
    EXPECT_EQ(Worker::Workers.at(WorkerType::WAITER).get(), waiter);
    EXPECT_FALSE(hero->gameObject()->activeSelf());
    EXPECT_EQ(hero->lastRoadPoint(), P(0));
    // The standing speed is a tiny positive number rather than zero, so checks for a standing
    // worker compare with this value.
    EXPECT_FLOAT_EQ(hero->Speed(), 0.0000001f);

    Worker::ShowAllWorkers();
    EXPECT_TRUE(hero->gameObject()->activeSelf());
    EXPECT_TRUE(waiter->gameObject()->activeSelf());
    EXPECT_TRUE(hero->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_EQ(Param(hero, "DirectionX"), 0);
    EXPECT_EQ(Param(hero, "DirectionY"), -1);

    // The next level's workers empty the registry when they are created.
    engine::GameObject::Destroy(hero->gameObject());
    engine::GameObject::Destroy(waiter->gameObject());
    Frames(1);
    Worker* next = MakeWorker("Hero2", WorkerType::HERO, 1);
    EXPECT_TRUE(Worker::Workers.empty());
    // Creating the worker only empties the registry; it takes this frame for the worker to be
    // filed under its type.
    Frames(1);
    EXPECT_EQ(Worker::Workers.at(WorkerType::HERO).get(), next);
}

TEST_F(WorkerTest, JobsAreServedInOrderAndEachWaitsForTheOneBefore) {
    Worker* hero = MakeWorker("Hero", WorkerType::HERO, 0);
    Frames(1);
    Worker::ShowAllWorkers();
    TestJob* a = MakeJob("A", 3);
    TestJob* b = MakeJob("B", 5);
    Worker::AddTarget(a, WorkerType::HERO, false);
    Worker::AddTarget(b, WorkerType::HERO, false);
    // An idle worker is given its job inside AddTarget, before any frame runs, while B waits
    // behind A.
    EXPECT_EQ(events, (std::vector<std::string>{"assign A"}));
    EXPECT_FLOAT_EQ(hero->Speed(), 4);
    EXPECT_FLOAT_EQ(Param(hero, "Speed"), 4);

    // The worker stops on the waypoint before A's: 0 -> 2, two units at 4 per second.
    FramesUntil([&] { return events.size() == 2; });
    EXPECT_EQ(hero->lastRoadPoint(), P(2));
    EXPECT_FLOAT_EQ(hero->Speed(), 0.0000001f);
    Frames(60);  // A keeps the worker
    EXPECT_EQ(events, (std::vector<std::string>{"assign A", "arrive A"}));
    // The job being served stays in the queue until it is released, so A still counts.
    EXPECT_EQ(hero->targets.size(), 2u);

    a->Release();
    EXPECT_TRUE(hero->GetCurrentStateInfo().IsName("Idle"));
    // From 2, B's waypoint 5 is one step away: the worker is there already.
    EXPECT_EQ(events, (std::vector<std::string>{"assign A", "arrive A", "assign B", "arrive B"}));
    b->Release();
    EXPECT_TRUE(hero->targets.empty());
}

// The first flag decides whether the hero has a reload place at all, the second whether the job
// asks for it; the detour needs both.
struct ReloadCase {
    const char* name;
    bool hasReloadPlace, isReload;
    std::vector<std::string> expected;
};

TEST_F(WorkerTest, ReloadPlaceIsVisitedFirstOnlyWhenAskedAndPresent) {
    const ReloadCase cases[] = {
        {"reload flag and a reload place", true, true, {"assign R", "arrive R", "assign P", "arrive P"}},
        {"reload flag, no reload place", false, true, {"assign P", "arrive P"}},
        {"no reload flag", true, false, {"assign P", "arrive P"}},
    };
    Worker* hero = MakeWorker("Hero", WorkerType::HERO, 0);
    TestJob* reload = MakeJob("R", 5, true);
    TestJob* place = MakeJob("P", 4, true);
    Frames(1);
    Worker::ShowAllWorkers();
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        hero->ReloadPlace = c.hasReloadPlace ? reload->gameObject() : nullptr;
        // The case before left the hero on 3, next to P's waypoint 4, so it goes back to 0 to give
        // each case the same walk.
        hero->SetCurrentPosition(P(0));
        Worker::AddTarget(place, WorkerType::HERO, c.isReload);
        // Both jobs release at once, so the queue empties by itself. Waiting on it suits all
        // cases, although they log two or four events.
        FramesUntil([&] { return hero->targets.empty(); });
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(WorkerTest, JobForAMissingTypeGoesToTheHero) {
    Worker* hero = MakeWorker("Hero", WorkerType::HERO, 0);
    Worker* brother = MakeWorker("Brother", WorkerType::BROTHER, 4);
    Frames(1);
    Worker::ShowAllWorkers();
    Worker::AddTarget(MakeJob("W", 3), WorkerType::WAITER, false);
    Worker::AddTarget(MakeJob("B", 0), WorkerType::BROTHER, false);
    EXPECT_EQ(hero->targets.size(), 1u);
    EXPECT_EQ(brother->targets.size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"assign W", "assign B"}));
    // Two assignments and two arrivals. The hero walks 0 to 2, next to 3, and the brother 4 to 1,
    // next to 0; their arrival order is not checked.
    FramesUntil([&] { return events.size() == 4; });
    EXPECT_EQ(hero->lastRoadPoint(), P(2));
    EXPECT_EQ(brother->lastRoadPoint(), P(1));
}

TEST_F(WorkerTest, IdleWorkerRestsFacingTheViewerThenWalksHome) {
    Worker* waiter = MakeWorker("Waiter", WorkerType::WAITER, 4);
    Frames(1);
    Worker::ShowAllWorkers();
    TestJob* job = MakeJob("J", 0);
    Worker::AddTarget(job, WorkerType::WAITER, false);
    Frames(2);
    // Walking straight to the left.
    EXPECT_EQ(Param(waiter, "DirectionX"), -1);
    EXPECT_EQ(Param(waiter, "DirectionY"), 0);
    FramesUntil([&] { return events.size() == 2; });
    job->Release();
    EXPECT_EQ(Param(waiter, "DirectionX"), 0);
    EXPECT_EQ(Param(waiter, "DirectionY"), -1);

    // 127 frames are 1.984 s, and the next one brings the rest to exactly 2 s. The walk starts in
    // that frame but turns the worker only in the one after.
    Frames(127);  // just under 2 s
    EXPECT_FALSE(waiter->isMoving);
    Frames(1);
    EXPECT_TRUE(waiter->isMoving);
    Frames(1);  // the walk takes its first target
    EXPECT_EQ(Param(waiter, "DirectionX"), 1);
    EXPECT_FLOAT_EQ(waiter->Speed(), waiter->RunSpeed);
    // This relies on isArrived having dropped when the walk began; otherwise the wait would end at
    // once with the waiter still on 1.
    FramesUntil([&] { return waiter->isArrived; });
    EXPECT_EQ(waiter->lastRoadPoint(), P(4));
    EXPECT_NEAR(waiter->transform().position().x, 4, kEps);
    EXPECT_EQ(Param(waiter, "DirectionX"), 0);
    EXPECT_EQ(Param(waiter, "DirectionY"), -1);
    EXPECT_EQ(events.size(), 2u);  // arriving home tells no job
}

TEST_F(WorkerTest, JobDuringTheRestCancelsTheWalkHome) {
    Worker* hero = MakeWorker("Hero", WorkerType::HERO, 0);
    Frames(1);
    Worker::ShowAllWorkers();
    TestJob* first = MakeJob("A", 3);
    Worker::AddTarget(first, WorkerType::HERO, false);
    FramesUntil([&] { return events.size() == 2; });
    first->Release();
    // One second, half of the rest, so the walk home is still pending when the second job comes.
    Frames(64);
    TestJob* second = MakeJob("B", 5);
    Worker::AddTarget(second, WorkerType::HERO, false);  // 2 is next to 5: arrives at once
    EXPECT_EQ(events.back(), "arrive B");
    // Together with the 64 frames before, this goes well past the 128 at which the walk home would
    // have begun. B is never released, so the hero has to stay on 2.
    Frames(200);
    EXPECT_FALSE(hero->isMoving);
    EXPECT_EQ(hero->lastRoadPoint(), P(2));
}

TEST_F(WorkerTest, FacingFollowsTheDepthDifference) {
    Worker* hero = MakeWorker("Hero", WorkerType::HERO, 0);
    Frames(1);
    Worker::ShowAllWorkers();
    const engine::Vec3 at = hero->transform().position();
    // The offset is taken from the hero's position; x and y are the expected parameters, and y
    // answers to the offset's z, not to its height.
    struct Case {
        engine::Vec3 to;
        float x, y;
    } cases[] = {
        {{1, 0, 0}, 1, 0},      {{-1, 0, 0}, -1, 0},
        {{0.5f, 0, 1}, 0, 1},   {{0.5f, 3, -1}, 0, -1},  // height alone does not turn up or down
        {{0.01f, 0, 0}, 0, -1},                          // too close to turn: keeps facing the viewer
    };
    // The cases share one hero without a reset, so their order matters: the last one expects the
    // direction that the case before it left.
    for (const Case& c : cases) {
        hero->NextDirection(at + c.to);
        EXPECT_EQ(Param(hero, "DirectionX"), c.x);
        EXPECT_EQ(Param(hero, "DirectionY"), c.y);
    }
}

TEST_F(WorkerTest, SetSpeedChangesTheWalkingSpeedOfEveryWorker) {
    Worker* hero = MakeWorker("Hero", WorkerType::HERO, 0);
    Worker* waiter = MakeWorker("Waiter", WorkerType::WAITER, 4);
    Frames(1);
    Worker::ShowAllWorkers();
    Worker::SetSpeed(8);
    EXPECT_EQ(waiter->RunSpeed, 8);
    Worker::AddTarget(MakeJob("A", 4), WorkerType::HERO, false);
    int frames = 0;
    // The counter goes up on each check that fails, and each failed check is followed by one step,
    // so frames ends as the number of steps run.
    FramesUntil([&] { return events.size() == 2 || (++frames, false); });
    // Three units at 8 per second: 0.375 s, walked from the frame after the call.
    EXPECT_EQ(frames, 1 + 24);
    EXPECT_FLOAT_EQ(Param(hero, "Speed"), 0.0000001f);
}

TEST_F(WorkerTest, HiddenWorkerIgnoresReleaseAndGoneJobsAreSkipped) {
    Worker* hero = MakeWorker("Hero", WorkerType::HERO, 0);
    Frames(1);  // started and hidden
    TestJob* a = MakeJob("A", 5, true);
    TestJob* b = MakeJob("B", 4, true);
    Worker::AddTarget(a, WorkerType::HERO, false);
    Worker::AddTarget(b, WorkerType::HERO, false);
    // A is at the front of the queue, yet the call must not remove it while the hero is hidden.
    hero->StopWorking(a);
    EXPECT_EQ(hero->targets.size(), 2u);

    Worker::ShowAllWorkers();
    // B goes away while still queued behind A, and the frame lets the destruction take effect. Its
    // entry has to be dropped without an event.
    engine::GameObject::Destroy(b->gameObject());
    Frames(1);
    // Called directly so that the hero sets off for A's waypoint without a second "assign A" in
    // the log. It stops on 2, A releases it at once, and the queue then runs empty.
    hero->MoveWorkNearTo(P(5));
    FramesUntil([&] { return hero->targets.empty(); });
    EXPECT_EQ(events, (std::vector<std::string>{"assign A", "arrive A"}));
}

}  // namespace
