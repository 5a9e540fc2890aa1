// What a queue orders, where it sends clients and when.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "VisitWorld.h"
#include "engine/core/Time.h"
#include "game/level/visits/ClientQueue.h"
#include "game/level/visits/HardTutorialClientQueue.h"

namespace game::testing {
namespace {

using P = ClientPlace;

// The steps below are awaited by the place's LiveCycle, as the game's are.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)

// Notes the time at which a place started the script.
class Stamp : public P::State {
  public:
    // The vector is kept by reference, so it must outlive every script that holds this stamp.
    // StampingQueue passes in its own member.
    explicit Stamp(std::vector<double>& times) : times_(times) {}
    engine::Routine Execute(P&) override {
        times_.push_back(engine::Time::time());
        // Nothing is awaited before this, so the step ends without waiting and the stored time is
        // that of its start. The co_return also makes the function a coroutine, which the Routine
        // return type needs.
        co_return;
    }

  private:
    std::vector<double>& times_;
};

// Keeps the place busy for a while.
class Hold : public P::State {
  public:
    explicit Hold(double seconds) : seconds_(seconds) {}
    engine::Routine Execute(P&) override { co_await engine::Seconds(seconds_); }

  private:
    double seconds_;
};

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

// A queue whose visits only note when they were sent.
class StampingQueue : public ClientQueue {
  public:
    std::vector<double> sent;
    P::Script GetClientPlaceStatesOrder() override {
        // Both steps are built afresh on each call. Free comes last so that the place can take the
        // next client after the stamp.
        return {std::make_shared<Stamp>(sent), std::make_shared<P::Free>()};
    }
};

StampingQueue* MakeStampingQueue(std::vector<engine::Ref<ClientPlace>> places) {
    auto* q = engine::GameObject::Create("Queue")->AddComponent<StampingQueue>();
    // With the cycle off, the three entries below stand for three clients, the number the timer
    // test counts.
    q->isCycle = false;
    q->Queue = {OrderType::Simple_1, OrderType::Simple_1, OrderType::Simple_1};
    q->ClientPlases = std::move(places);
    return q;
}

TEST(ClientQueue, RandomOrdersTakeSimpleItemsFirstThenHardOnes) {
    engine::Engine engine;
    auto* q = engine::GameObject::Create("Queue")->AddComponent<ClientQueue>();
    Resource s1 = std::make_shared<engine::Sprite>(), s2 = std::make_shared<engine::Sprite>();
    Resource h1 = std::make_shared<engine::Sprite>();
    struct Case {
        OrderType type;
        bool simpleMenu, hardMenu;
        size_t simple, hard;
    };
    // The last two numbers are the simple and hard items expected. A missing menu drops its own
    // part and leaves the other: Hard_1_Simple_2 without simple items still gives one hard item,
    // while Hard_2 without hard items gives an empty order.
    for (Case c :
         {Case{OrderType::Simple_2, true, true, 2, 0}, Case{OrderType::Hard_1_Simple_1, true, true, 1, 1},
          Case{OrderType::Hard_2, true, false, 0, 0}, Case{OrderType::Simple_1, false, true, 0, 0},
          Case{OrderType::Hard_1_Simple_2, false, true, 0, 1}, Case{OrderType::None, true, true, 0, 0}}) {
        q->SimpleResourses = c.simpleMenu ? std::vector<Resource>{s1, s2} : std::vector<Resource>{};
        q->HardResourses = c.hardMenu ? std::vector<Resource>{h1} : std::vector<Resource>{};
        Order order = q->GetRandomOrder(c.type);
        ASSERT_EQ(order.size(), c.simple + c.hard) << static_cast<int>(c.type);
        // Only the hard menu holds h1, so an item must equal h1 exactly from index c.simple on.
        // For Hard_1_Simple_1, item 0 is simple and item 1 is h1.
        for (size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(order[i] == h1, i >= c.simple) << static_cast<int>(c.type) << " item " << i;
    }
}

TEST(ClientQueue, FreePlacesAreChosenEquallyOften) {
    VisitWorld world(11);
    std::vector<engine::Ref<ClientPlace>> places{world.tableA, world.tableB};
    for (int i = 0; i < 2; ++i) {
        auto* extra = engine::GameObject::Create("Extra" + std::to_string(i))->AddComponent<ClientPlace>();
        places.push_back(extra);
    }
    world.Run(2 * VisitWorld::kStep);
    // No frame is played during the draws, so tableB stays busy throughout and three of the four
    // places can be chosen.
    world.tableB->SetOrder({std::make_shared<Hold>(1000)});
    auto* q = MakeStampingQueue(places);
    std::map<ClientPlace*, int> counts;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) counts[q->GetRandomFreeClientPlase()]++;
    EXPECT_EQ(counts.count(world.tableB), 0u) << "a busy place is never chosen";
    EXPECT_EQ(counts.count(nullptr), 0u);
    // Each of the three places should come up about 10000 times. The standard deviation of such a
    // count is about 82, so a margin of 500 lets chance pass and still shows a biased choice.
    for (auto& [place, n] : counts) EXPECT_NEAR(n, kDraws / 3.0, 500) << place->gameObject()->name();

    // With all four places held, the result must be null and not a busy place.
    for (auto& p : places) p->SetOrder({std::make_shared<Hold>(1000)});
    EXPECT_EQ(q->GetRandomFreeClientPlase(), nullptr);
}

TEST(ClientQueue, SendsItsClientsOnTheTimerWhilePlacesAreFree) {
    VisitWorld world;
    auto* q = MakeStampingQueue({world.tableA});
    q->SimpleResourses = {world.coffee, world.pie};
    q->SecondQueue = {OrderType::Simple_1};
    const double start = world.Now();
    q->LevelStart();
    // The second queue is filled up with None to the length of the first, here from one entry to
    // three.
    EXPECT_EQ(q->SecondQueue,
              (std::vector<OrderType>{OrderType::Simple_1, OrderType::None, OrderType::None}));
    world.Run(60);
    EXPECT_EQ(q->SimpleResourses, std::vector<Resource>{world.coffee}) << "nobody orders what cannot be made";
    ASSERT_EQ(q->sent.size(), 3u);
    // The expected times are 10, 30 and 50 seconds after the start, all within the 60 seconds
    // played.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(q->sent[i] - start, 10 + 20 * i, 0.05) << "client " << i;
}

TEST(ClientQueue, BusyPlacesArePolledEveryTwoSeconds) {
    VisitWorld world;
    const double start = world.Now();
    world.tableA->SetOrder({std::make_shared<Hold>(17), std::make_shared<P::Free>()});
    auto* q = MakeStampingQueue({world.tableA});
    q->Queue.resize(2);
    q->LevelStart();
    world.Run(45);
    ASSERT_EQ(q->sent.size(), 2u);
    // The first try comes at 10 seconds while the place is held until 17, so retries follow at 12,
    // 14, 16 and 18. The next client comes 20 seconds after the actual send, at 38 and not at 30.
    EXPECT_NEAR(q->sent[0] - start, 18, 0.1) << "sent on the 4th retry";
    EXPECT_NEAR(q->sent[1] - start, 38, 0.1);
}

TEST(ClientQueue, NobodyIsSentOnceThePlaceHasClosed) {
    VisitWorld world;
    world.tableA->SetOrder({std::make_shared<Hold>(17), std::make_shared<P::Free>()});
    auto* q = MakeStampingQueue({world.tableA});
    q->LevelStart();
    world.Run(15);
    // The queue is already waiting for the place when the level ends. The place frees up at 17
    // seconds, and without this flag a client would be sent at 18, as in the test above.
    world.level->IsEndLevel = true;
    world.Run(10);
    EXPECT_TRUE(world.tableA->IsFree());
    EXPECT_TRUE(q->sent.empty());
}

TEST(HardTutorialClientQueue, OrdersByMenuPositionAndSendsOnce) {
    VisitWorld world;
    auto* q = engine::GameObject::Create("Tutorial")->AddComponent<HardTutorialClientQueue>();
    q->SimpleResourses = {world.coffee, world.cake};
    q->HardResourses = {world.pie};
    // Here the numbers in the type are positions in the menus, not amounts as in GetRandomOrder:
    // Simple_2 picks the second simple item, cake, and Hard_1 the first hard one, pie.
    EXPECT_EQ(q->GetSimpleOrder(OrderType::Hard_1_Simple_2), (Order{world.cake, world.pie}));
    EXPECT_TRUE(q->GetSimpleOrder(OrderType::None).empty());

    q->Queue = {OrderType::Simple_1};
    q->AnimationSets = {LookSet(1)};
    q->StartTime = 3;
    // The place is held past the start time of 3 seconds, so the queue has to wait for it before
    // sending.
    world.tableA->SetOrder({std::make_shared<Hold>(5), std::make_shared<P::Free>()});
    q->ClientPlases = {world.tableA};
    q->LevelStart();
    world.Run(10);
    EXPECT_FALSE(world.tableA->IsFree()) << "the script is sent once a place frees up";
    EXPECT_FALSE(q->gameObject()->activeSelf()) << "then the queue switches itself off";
}

}  // namespace
}  // namespace game::testing
