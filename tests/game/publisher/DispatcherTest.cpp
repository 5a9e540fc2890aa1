// The publisher layer's dispatcher: actions handed over from any thread run
// on the main thread, in the order each thread queued them.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/publisher/Dispatcher.h"

namespace {

using mvsdkInterface::Dispatcher;

// Hands actions to a Dispatcher component on a bare engine and steps it by hand. Nothing runs
// between steps, so each test can check what is waiting and what one frame carries out.
class DispatcherTest : public ::testing::Test {
  protected:
    DispatcherTest() {
        // engine_ is a member, so it is already constructed when this body creates the object.
        Dispatcher::Initialize(engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>());
    }
    engine::Engine engine_;
};

TEST_F(DispatcherTest, ActionsFromManyThreadsRunOnTheMainThreadInEachThreadsOrder) {
    constexpr int kThreads = 4, kEach = 200;
    // Only the actions write here, and they run on the main thread, so the vector needs no lock.
    std::vector<std::pair<int, int>> ran;
    bool allOnMain = true;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                Dispatcher::RunOnMainThread({[&, t, i] {
                                                 ran.emplace_back(t, i);
                                                 allOnMain =
                                                     allOnMain && std::this_thread::get_id() == mainThread;
                                             },
                                             "count"});
        });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(ran.empty());
    engine_.Step(1.0 / 60);
    // One step has to empty the whole queue, 4 times 200 or 800 actions.
    ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kEach));
    EXPECT_TRUE(allOnMain);
    // Holds the next index expected from each thread. Threads may interleave freely: (0,0), (1,0),
    // (0,1) passes, but (0,1) before (0,0) fails.
    std::vector<int> next(kThreads, 0);
    for (auto [t, i] : ran) EXPECT_EQ(i, next[t]++) << "thread " << t;
}

TEST_F(DispatcherTest, AnActionMayHandOverAnotherWithoutWaitingOnItself) {
    std::vector<std::string> started;
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel, const std::string& m, const std::string&) {
            // Comparing at position 0 makes this a prefix test, so other log lines are left out.
            if (m.rfind("StartAction ", 0) == 0) started.push_back(m);
        });
    std::vector<int> ran;
    Dispatcher::RunOnMainThread({[&] {
                                     ran.push_back(1);
                                     // Queued while the first action is running. A dispatcher that
                                     // held its lock during actions would hang here.
                                     Dispatcher::RunOnMainThread({[&] { ran.push_back(2); }, "second"});
                                 },
                                 "first"});
    engine_.Step(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    engine_.Step(1.0 / 60);
    // The listener refers to started, so it is removed before that local goes away.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(started, (std::vector<std::string>{"StartAction first", "StartAction second"}));
}

TEST_F(DispatcherTest, OnlyTheFirstDispatcherRunsTheActions) {
    auto* second = engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    // Initialize keeps the dispatcher it already has, so the second component stays idle and the
    // action runs once, not twice.
    Dispatcher::Initialize(second);
    EXPECT_NE(Dispatcher::Instance(), second);
    int ran = 0;
    Dispatcher::RunOnMainThread({[&] { ++ran; }, "once"});
    engine_.Step(1.0 / 60);
    EXPECT_EQ(ran, 1);
}

}  // namespace
