// Whole visits: clients called in groups, seated, served, paying and going
// home into the pool.
#include <gtest/gtest.h>

#include "VisitWorld.h"
#include "game/level/visits/ClientQueue.h"
#include "game/level/visits/SitClient.h"

namespace game::testing {
namespace {

using P = ClientPlace;

// A group of two is given a short script by hand, without a queue. It ends with Occupied, so
// ordering and paying play no part and the test can look at walking, arrival and looks alone.
TEST(Visit, GroupLeavesTheStartOneTimeDelayApartAndSitsInItsLooks) {
    VisitWorld world;
    ClientPlace& place = *world.tableB;
    place.ClientCount = 2;
    // Three looks for two clients. The permutation must hand out two different ones, which the
    // comparison of the two animator controllers confirms.
    auto looks = LookSet(3);
    place.SetOrder({std::make_shared<P::Reset>(-1.f),
                    std::make_shared<P::AddAndWaitClient>(std::make_shared<OnePermutationLooks>(
                        std::vector<std::shared_ptr<ClientAnimationSet>>{looks})),
                    std::make_shared<P::Occupied>(100.f)});
    // No frame has run yet, so SetOrder itself has gone through Reset and called the clients. The
    // group counts as one in InGameClientCount, although it has two Client objects.
    EXPECT_EQ(world.level->InGameClientCount, 1);
    ASSERT_EQ(Client::Clients.size(), 2u);
    Client& first = *Client::Clients[0];
    Client& second = *Client::Clients[1];
    EXPECT_NE(first.GetAnimatorController(), second.GetAnimatorController());
    // At 0.5 s the first client is under way and the second still stands at the start with its
    // walking speed set. One more second brings the clock to 1.5 s, past the one-second gap.
    world.Run(0.5);
    EXPECT_TRUE(first.isMoving);
    EXPECT_FALSE(second.isMoving) << "the second client leaves a second later";
    EXPECT_EQ(second.nextRoadPoint, place.ClientStartPoint);
    EXPECT_EQ(second.Speed(), second.RunSpeed) << "already set to walk";
    world.Run(1);
    EXPECT_TRUE(second.isMoving);

    ASSERT_TRUE(world.RunUntil([&] { return place.ArrivedClient.size() == 2; }, 20));
    // The place needs one more frame after the last arrival before its script moves on to the next
    // state.
    world.Run(VisitWorld::kStep);
    EXPECT_TRUE(dynamic_cast<P::Occupied*>(place.CurrentState.get())) << "the visit goes on once both sit";
    // The walking clients are replaced at the table by seats that wear their looks. Either client
    // may take either seat, so the loop accepts both looks, and the check after it makes sure that
    // the two seats do not share one.
    for (SitClient* seat : place._sitClients) {
        EXPECT_TRUE(seat->gameObject()->activeSelf());
        const ClientLook look = seat->ClientAnimator->runtimeAnimatorController();
        EXPECT_TRUE(look == first.GetAnimatorController() || look == second.GetAnimatorController());
    }
    EXPECT_NE(place._sitClients[0]->ClientAnimator->runtimeAnimatorController(),
              place._sitClients[1]->ClientAnimator->runtimeAnimatorController());
}

// One visit from the queue's start to the client's return. Money is checked after serving and
// again after the payment, so a sum booked at the wrong stage is noticed.
TEST(Visit, ServedByClicksPaysAndWalksHomeIntoThePool) {
    VisitWorld world;
    auto* queue = engine::GameObject::Create("Queue")->AddComponent<ClientQueue>();
    // With the cycle off and a single order in Queue, one client comes and the pool ends with
    // exactly one entry.
    queue->isCycle = false;
    queue->StartTime = 1;
    queue->Queue = {OrderType::Simple_1};
    queue->SimpleResourses = {world.coffee};
    queue->MenuResourses = {world.cake};
    queue->AnimationSets = {LookSet(2)};
    queue->ClientPlases = {world.tableA};
    ClientPlace& place = *world.tableA;
    // Called once the lists, looks and places are filled in, so the queue starts with its full
    // setup.
    queue->LevelStart();

    ASSERT_TRUE(world.RunUntil([&] { return place.ArrivedClient.size() == 1; }, 20));
    // The client sits but has not ordered yet. A click at this stage must leave the waiter's
    // target list empty.
    place.OnMouseDown();
    EXPECT_TRUE(world.waiter->targets.empty()) << "nobody is called while the client reads the menu";

    ASSERT_TRUE(world.RunUntil([&] { return place.NeedRes == Order{world.coffee}; }, 10));
    // Child 0 of the order panel is the bubble made in MakePlace. It shows while something is
    // wanted and is hidden again at the end of the visit.
    EXPECT_TRUE(place.OrderPanel->gameObject()->GetChild(0)->activeSelf());
    // The coffee has to be on the tray before the click, as serving takes it from there. The tray
    // count is back to 0 once the dish is on the table.
    world.PutOnTray(world.coffee);
    place.OnMouseDown();
    ASSERT_TRUE(world.RunUntil([&] { return place.Dish->activeSelf(); }, 10))
        << "the waiter brings the coffee";
    EXPECT_EQ(world.OnTray(world.coffee), 0);
    EXPECT_EQ(world.Money(), 10 + 5) << "fast and in one trip";

    ASSERT_TRUE(world.RunUntil([&] { return place.NeedRes == Order{world.level->PayoffSprite}; }, 10));
    place.OnMouseDown();
    ASSERT_TRUE(world.RunUntil([&] { return place.IsFree(); }, 10));
    // The 15 earned by serving stays and the payment adds 50, so 65 in all.
    EXPECT_EQ(world.Money(), 15 + 50);
    EXPECT_FALSE(place.Dish->activeSelf());
    EXPECT_FALSE(place.OrderPanel->gameObject()->GetChild(0)->activeSelf());
    // The visit stops counting as soon as the table is free, while its client is still on the way
    // out. The place and the client therefore become free at different times, and the test checks
    // them separately.
    EXPECT_EQ(world.level->InGameClientCount, 0);

    ASSERT_EQ(Client::Clients.size(), 1u);
    Client& client = *Client::Clients[0];
    EXPECT_FALSE(client.IsFree()) << "still walking home";
    ASSERT_TRUE(world.RunUntil([&] { return client.IsFree(); }, 20));
    // At home the client's next road point is the start again, ready for another visit.
    EXPECT_EQ(client.nextRoadPoint, place.ClientStartPoint);
}

}  // namespace
}  // namespace game::testing
