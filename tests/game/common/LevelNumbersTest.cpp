// Level numbers: kinds, settings, short names and the scenes that carry them.
#include "game/common/LevelNumbers.h"

#include <gtest/gtest.h>

namespace {

using namespace game::LevelNumbers;

// The rows sit on the edges of each range. Their settings fit (level - 1) / 10 for story levels,
// so 10 gives 0 and 11 gives 1; level - 61 for challenges; and (level - 101) / 3 from 101 on, so
// 103 gives 0 and 104 gives 1. Level 1001 changes kind, yet its setting and short name carry on
// the same sequence.
TEST(LevelNumbers, KindSettingAndShortNameOfEachRange) {
    const struct {
        int level;
        LevelKind kind;
        int setting;
        const char* shortName;
    } cases[] = {
        {1, LevelKind::Story, 0, "1"},         {10, LevelKind::Story, 0, "10"},
        {11, LevelKind::Story, 1, "11"},       {60, LevelKind::Story, 5, "60"},
        {61, LevelKind::Challenge, 0, "1B"},   {100, LevelKind::Challenge, 39, "40B"},
        {101, LevelKind::Extra, 0, "1A"},      {103, LevelKind::Extra, 0, "3A"},
        {104, LevelKind::Extra, 1, "4A"},      {118, LevelKind::Extra, 5, "18A"},
        {1000, LevelKind::Extra, 299, "900A"}, {1001, LevelKind::Collection, 300, "901A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOf(c.level), c.kind) << c.level;
        EXPECT_EQ(SettingIndex(c.level), c.setting) << c.level;
        EXPECT_EQ(ShortName(c.level), c.shortName) << c.level;
    }
}

TEST(LevelNumbers, SceneNamesGoBothWays) {
    EXPECT_EQ(SceneName(61), "level_61");
    EXPECT_EQ(NumberOfScene("level_61"), 61);
    // The last name holds digits only, but too many for a 32-bit int; it must be refused as well.
    for (const char* notALevel :
         {"level_", "level_6a", "Level_6", "level_-6", "xlevel_6", "level_99999999999"})
        EXPECT_EQ(NumberOfScene(notALevel), -1) << notALevel;
    // Any name holding "evel" counts as a level scene, as the scene changer has it.
    EXPECT_TRUE(IsLevelScene("bonus_level"));
    EXPECT_FALSE(IsLevelScene("MainMenuScene"));
    // The 6 is where the digits start, just past the underscore.
    EXPECT_EQ(NumberIn("Level_12", 6), 12);
    EXPECT_EQ(NumberIn("level_", 6), -1);
}

}  // namespace
