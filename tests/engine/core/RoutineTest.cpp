// How routines wait and stop.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Host : public Component {
    THC_COMPONENT(Host, Component)
};
THC_REGISTER_COMPONENT(Host)

constexpr double kStep = 1.0 / 60;

// Members are initialised in the order they are declared, so engine must stand before host, whose
// object is created in it.
struct RoutineTest : ::testing::Test {
    Engine engine;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kStep);
    }
};

// The routines below write to the fixture's log and counters, which outlive
// the engine that runs them.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)

Routine Counter(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame();
    log.push_back("frame " + std::to_string(Time::frameCount()));
    co_await NextFrame();
    log.push_back("frame " + std::to_string(Time::frameCount()));
}

// StartRoutine runs the body up to its first wait before it returns, hence "begin" without any
// frame. The two waits end in frames 1 and 2; the third frame shows that nothing more follows.
TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
    auto h = host->StartRoutine(Counter(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.running());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame 1", "frame 2"}));
    EXPECT_FALSE(h.running());
}

// Logs the frame number at which the wait ended, not a time in seconds.
Routine WaitSeconds(std::vector<std::string>& log, double s) {
    co_await Seconds(s);
    log.push_back("t=" + std::to_string(static_cast<int>(Time::frameCount())));
}

// Half a second at 60 steps a second is 30 frames of game time: 10 before the pause and 20 after
// it. The 100 paused frames still count as frames, so the wait ends in frame 10 + 100 + 20 = 130.
TEST_F(RoutineTest, SecondsCountGameTimeAndStopAtTimeScaleZero) {
    host->StartRoutine(WaitSeconds(log, 0.5));
    Frames(10);
    Time::SetTimeScale(0);
    Frames(100);  // paused: no game time passes
    EXPECT_TRUE(log.empty());
    Time::SetTimeScale(1);
    Frames(19);
    EXPECT_TRUE(log.empty());
    Frames(1);  // 30 frames of game time = 0.5 s
    EXPECT_EQ(log, (std::vector<std::string>{"t=130"}));
}

Routine WaitReal(std::vector<std::string>& log) {
    co_await RealSeconds(0.25);
    log.push_back("real");
}

// Real time here is the step handed to the engine, without the time scale: 0.25 s takes 15 frames,
// so after 14 the log is still empty.
TEST_F(RoutineTest, RealSecondsRunWhilePaused) {
    Time::SetTimeScale(0);
    host->StartRoutine(WaitReal(log));
    Frames(14);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
}

// value is taken by reference so that the conditions see what the test writes between frames.
Routine Predicates(std::vector<std::string>& log, int& value) {
    co_await Until([&] { return value >= 0; });  // holds already: no wait
    log.push_back("until-now");
    co_await Until([&] { return value >= 3; });
    log.push_back("until");
    co_await While([&] { return value < 5; });
    log.push_back("while");
}

TEST_F(RoutineTest, UntilAndWhile) {
    int value = 0;
    host->StartRoutine(Predicates(log, value));
    EXPECT_EQ(log, (std::vector<std::string>{"until-now"}));
    // At 3 the second Until ends and While begins to wait in the same frame; at 4 its condition
    // still holds; at 5 it fails and the routine finishes.
    for (int i = 1; i <= 5; ++i) {
        value = i;
        Frames(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"until-now", "until", "while"}));
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame();
    log.push_back("child end");
}
Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // The child starts inside the parent's run, and the parent goes on in the frame in which the
    // child ends, without a frame lost on either side.
    co_await Child(log);
    log.push_back("parent end");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEnd) {
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

Routine EndOfFrameLog(std::vector<std::string>& log) {
    co_await EndOfFrame();
    log.push_back("end of frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    // Brings the frame count to 1, so the routine starts between frames and must resume at the end
    // of frame 2.
    engine.Step(kStep);
    host->StartRoutine(EndOfFrameLog(log));
    engine.Step(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"end of frame 2"}));
}

Routine EndOfFrameAfterOtherWaits(std::vector<std::string>& log) {
    // 0.05 s is three frames, so the first end-of-frame wait begins and ends in frame 3. The
    // second begins during that frame's closing pass and must wait for frame 4, or the loop would
    // run through at once. NextFrame then leads into frame 5, and the last wait ends there.
    co_await Seconds(0.05);
    for (int i = 0; i < 2; ++i) {
        co_await EndOfFrame();
        log.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    co_await NextFrame();
    co_await EndOfFrame();
    log.push_back("end of frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, EndOfFrameWaitsBegunInAnyPhaseResume) {
    // Begun in the routine phase, again in the end-of-frame pass itself, and
    // while no other routine waits for the end of a frame.
    host->StartRoutine(EndOfFrameAfterOtherWaits(log));
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"end of frame 3", "end of frame 4", "end of frame 5"}));
}

// Counts one tick at the start and one for each frame it is resumed in.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

// Each counter reaches 1 at the start and 3 after two frames. The three ways of stopping follow,
// and none may let another tick through in the frames after them.
TEST_F(RoutineTest, StopsWhenOwnerIsDeactivatedDestroyedOrStopped) {
    int a = 0, b = 0, c = 0;
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    auto* third = GameObject::Create("third")->AddComponent<Host>();
    host->StartRoutine(Forever(a));
    other->StartRoutine(Forever(b));
    auto h = third->StartRoutine(Forever(c));
    Frames(2);
    host->gameObject()->SetActive(false);
    // The object itself stays until the frame ends, but its routine must not run in that frame.
    GameObject::Destroy(other->gameObject());
    h.Stop();
    Frames(1);
    host->gameObject()->SetActive(true);  // does not revive the old routine
    Frames(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3) << "a destroyed owner's routine stops at once";
    EXPECT_EQ(c, 3);
    // Stopped routines must also leave the engine's list, not just stay idle in it.
    EXPECT_EQ(engine.routines().count(), 0u);
    // The old routine is gone for good, but the reactivated host can start a new one.
    EXPECT_FALSE(host->gameObject()->activeSelf() && !host->StartRoutine(Forever(a)).running());
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace
