// The balance table: the level list it is given, the targets of each bot kind
// (four runs in five for the players, all runs for the idle one), and its
// verdict.
#include <gtest/gtest.h>

#include <sstream>

#include "game/bot/BalanceTable.h"

namespace {

using game::BotKind;

TEST(BalanceTableTest, ParsesLevelListsAndRefusesBadOnes) {
    std::string error;
    std::vector<int> levels = game::ParseLevelList("1-10,61", error);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 61}));
    EXPECT_EQ(game::ParseLevelList("5", error), std::vector<int>{5});
    for (const char* bad : {"", "3-1", "a", "1,,2", "1-", "1,", "0-2", "-3"}) {
        error.clear();
        EXPECT_TRUE(game::ParseLevelList(bad, error).empty()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(BalanceTableTest, TargetsOfEachKind) {
    game::BalanceTable table(5);
    EXPECT_EQ(table.Needed(BotKind::Expert), 4);
    EXPECT_EQ(table.Needed(BotKind::Novice), 4);
    EXPECT_EQ(table.Needed(BotKind::Idle), 5);
    EXPECT_EQ(table.Needed(BotKind::Masher), 5);
    // A run that never reached its result meets no target.
    EXPECT_EQ(table.Meeting(BotKind::Expert, {3, 3, 2, std::nullopt, 3}), 3);
    EXPECT_EQ(table.Meeting(BotKind::Novice, {1, 0, 2, 3, 1}), 4);
    EXPECT_EQ(table.Meeting(BotKind::Idle, {0, 0, 1, 0, 0}), 4);
    // Three stars take good play: a novice may win them in one run of five.
    EXPECT_EQ(table.MostThreeStars(BotKind::Novice), 1);
    EXPECT_TRUE(table.Good(BotKind::Novice, {1, 2, 3, 2, 1}));
    EXPECT_FALSE(table.Good(BotKind::Novice, {3, 2, 3, 2, 1})) << "two runs of three stars";
    EXPECT_FALSE(table.Good(BotKind::Novice, {0, 2, 0, 2, 1})) << "two runs without a star";
    EXPECT_TRUE(table.Good(BotKind::Expert, {3, 3, 3, 3, 3}));
    // Mashing may scrape one star, never two.
    EXPECT_EQ(table.Meeting(BotKind::Masher, {0, 1, 2, std::nullopt, 1}), 3);
}

TEST(BalanceTableTest, TableSaysWhetherEveryTargetIsMet) {
    auto stars = [](int level, BotKind kind, uint64_t seed) -> std::optional<int> {
        if (kind == BotKind::Idle) return 0;
        if (kind == BotKind::Novice) return 1;
        // Level 4's masher wins two stars once.
        if (kind == BotKind::Masher) return level == 4 && seed == 3 ? 2 : seed == 1 ? 1 : 0;
        // Level 2's expert misses three stars in two runs of five.
        return level == 2 && seed <= 2 ? 2 : 3;
    };
    game::BalanceTable good(5), bad(5), mashed(5);
    good.Play({1, 3}, stars);
    bad.Play({1, 2}, stars);
    mashed.Play({4}, stars);
    std::ostringstream mashedOut;
    EXPECT_FALSE(mashed.Print(mashedOut));
    EXPECT_NE(mashedOut.str().find("masher"), std::string::npos) << "a column of its own";
    std::ostringstream goodOut, badOut;
    EXPECT_TRUE(good.Print(goodOut));
    EXPECT_FALSE(bad.Print(badOut));
    EXPECT_NE(goodOut.str().find("every target met"), std::string::npos);
    EXPECT_NE(badOut.str().find("targets missed"), std::string::npos);
    // One row per level, with the stars of every seed and the count meeting the target.
    EXPECT_NE(badOut.str().find("2     | 2 2 3 3 3 3/5"), std::string::npos) << badOut.str();
    ASSERT_EQ(bad.rows().size(), 2u);
    EXPECT_EQ(bad.rows()[1].stars.at(BotKind::Novice).size(), 5u);
}

}  // namespace
