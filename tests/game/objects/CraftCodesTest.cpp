// Ingredient codes and the weights of a combining counter.
#include <gtest/gtest.h>

#include "game/objects/CraftCodes.h"

namespace game {
namespace {

TEST(CraftCodesTest, CodeIsTheTextBeforeTheFirstUnderscore) {
    EXPECT_EQ(CraftCodeOf("12_sandwich_big"), "12");
    EXPECT_EQ(CraftCodeOf("3"), "3");
    EXPECT_EQ(CraftCodeOf("_x"), "");
}

TEST(CraftCodesTest, WorkedExampleGivesOneFieldOfTwoBitsPerKind) {
    CraftWeights w = CraftWeights::For({"1_bread", "12_a", "13_b", "123_c"});
    const std::array<int32_t, 10> expected{1, 4, 16, 64, 256, 512, 1024, 2048, 4096, 8192};
    EXPECT_EQ(w.weight, expected);
    EXPECT_EQ(w.maxCount, 8192);
    EXPECT_EQ(w.CountOf("1"), 4);
    EXPECT_EQ(w.CountOf("12"), 20);
    EXPECT_EQ(w.CountOf("13"), 68);
    EXPECT_EQ(w.CountOf("123"), 84);
}

TEST(CraftCodesTest, RepeatedKindsWidenTheirFieldAndLowerKindsGetRoom) {
    // Two of kind 3 need a field of three bits; kinds 0 to 2 get one each of
    // two bits although no picture holds kind 1 or 2.
    CraftWeights w = CraftWeights::For({"33_double", "3_single"});
    EXPECT_EQ(w.weight[1], 4);
    EXPECT_EQ(w.weight[3], 64);
    EXPECT_EQ(w.weight[4], 64 << 3);
    EXPECT_EQ(w.CountOf("33"), 128);
    EXPECT_EQ(w.CountOf("03"), 65);
}

}  // namespace
}  // namespace game
