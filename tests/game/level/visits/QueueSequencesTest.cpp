// Orders and looks handed out by a queue's script, and the looks of a group.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/level/visits/ClientAnimationSet.h"
#include "game/level/visits/Sequence.h"

namespace game {
namespace {

using SetPtr = std::shared_ptr<ClientAnimationSet>;

// The sets are left empty because the tests compare pointers: what matters is which set is handed
// out, not what is in it.
std::vector<SetPtr> MakeSets(int n) {
    std::vector<SetPtr> sets;
    for (int i = 0; i < n; ++i) sets.push_back(std::make_shared<ClientAnimationSet>());
    return sets;
}

TEST(QueueOrders, TakesTheQueueEntriesInTurnAndReplacesEmptyOrders) {
    Resource menu = std::make_shared<engine::Sprite>(), dish = std::make_shared<engine::Sprite>();
    std::vector<OrderType> asked;
    QueueOrders orders({OrderType::Simple_2, OrderType::None, OrderType::Hard_1_Simple_1}, {menu},
                       [&](OrderType t) {
                           // Recording each request shows the order in which entries are taken.
                           // The round brackets in Order(n, dish) make n copies, so Simple_2 gives
                           // two items and Hard_1_Simple_1 gives 1 + 1.
                           asked.push_back(t);
                           return t == OrderType::None ? Order{} : Order(SimplePart(t) + HardPart(t), dish);
                       });
    std::vector<size_t> sizes;
    for (int i = 0; i < 5; ++i) {
        Order o = orders.Next();
        sizes.push_back(o.size());
        // The second entry is None, for which the callback returns an empty order. The queue hands
        // out one item from the menu instead, hence the size of 1 below.
        if (i == 1) {
            EXPECT_EQ(o, Order{menu});
        }
    }
    // Five calls on three entries take positions 0, 1, 2, 0, 1. None is asked for again on the
    // second round, so replacing its order does not remove the entry.
    EXPECT_EQ(asked, (std::vector<OrderType>{OrderType::Simple_2, OrderType::None, OrderType::Hard_1_Simple_1,
                                             OrderType::Simple_2, OrderType::None}));
    EXPECT_EQ(sizes, (std::vector<size_t>{2, 1, 2, 2, 1}));
}

TEST(Looks, EndlessLooksHandOutWholePermutationsOneAfterAnother) {
    engine::Random::InitState(7);
    auto sets = MakeSets(3);
    EndlessLooks looks(sets);
    std::set<std::vector<SetPtr>> rounds;
    for (int round = 0; round < 20; ++round) {
        std::vector<SetPtr> got;
        // Three calls make up one round, so each group of three must hold every set exactly once.
        for (int i = 0; i < 3; ++i) got.push_back(looks.Next());
        EXPECT_TRUE(std::is_permutation(got.begin(), got.end(), sets.begin()));
        rounds.insert(got);
    }
    // Three sets have six possible orders, so 20 rounds must repeat some. A single shuffle used
    // over and over would leave just one entry here.
    EXPECT_GT(rounds.size(), 1u) << "every round must be drawn afresh";
}

TEST(Looks, OnePermutationRepeatsItsLastSetOnceUsedUp) {
    engine::Random::InitState(3);
    auto sets = MakeSets(3);
    OnePermutationLooks looks(sets);
    std::vector<SetPtr> got;
    for (int i = 0; i < 3; ++i) got.push_back(looks.Next());
    EXPECT_TRUE(std::is_permutation(got.begin(), got.end(), sets.begin()));
    // Further calls must keep returning the third set, with no new round begun.
    EXPECT_EQ(looks.Next(), got.back());
    EXPECT_EQ(looks.Next(), got.back());
}

TEST(ClientAnimationSet, GroupUsesEveryLookOnceBeforeRepeating) {
    ClientAnimationSet set;
    for (int i = 0; i < 3; ++i) set.Add(std::make_shared<engine::AnimatorController>());
    const auto& all = set.CharacterAnimationControllers;
    // The rules must hold whatever is drawn, so they are tried with 20 seeds.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        auto five = set.GetRandomAnimationControllers(5);
        ASSERT_EQ(five.size(), 5u);
        // Five guests share three looks: one full round in list order fills places 0 to 2, and the
        // other two are drawn at random without a repeat.
        EXPECT_EQ(std::vector<ClientLook>(five.begin(), five.begin() + 3), all);
        EXPECT_NE(five[3], five[4]);
        auto two = set.GetRandomAnimationControllers(2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0], two[1]);
    }
}

TEST(ClientAnimationSet, LooksWornInTheCafeComeLast) {
    ClientAnimationSet set;
    for (int i = 0; i < 4; ++i) set.Add(std::make_shared<engine::AnimatorController>());
    const auto& all = set.CharacterAnimationControllers;
    // Looks 1 and 3 stay free, just enough for two guests, who may get them in either order.
    const std::vector<ClientLook> worn{all[0], all[2]};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        auto two = set.GetRandomAnimationControllers(2, worn);
        ASSERT_EQ(two.size(), 2u);
        for (const ClientLook& look : two) EXPECT_TRUE(look == all[1] || look == all[3]);
        EXPECT_NE(two[0], two[1]);
        // With more guests than free looks the least worn come again.
        auto three = set.GetRandomAnimationControllers(3, {all[0], all[2], all[2]});
        // Looks 0 to 3 are worn 1, 0, 2 and 0 times. The two free ones go first, and the third
        // guest gets look 0, worn once, before look 2, worn twice.
        EXPECT_EQ(three[2], all[0]);
    }
}

}  // namespace
}  // namespace game
