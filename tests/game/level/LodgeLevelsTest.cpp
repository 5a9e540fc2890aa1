// The mountain lodge's levels played headless: the staff wear the green hat
// in its levels, and the ski bench keeps one skier for the whole day, who
// asks for the skis to be waxed again and again and leaves a heart each time.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/level/LevelController.h"
#include "game/level/visits/Client.h"
#include "game/level/visits/PeopleUseRegenerator.h"
#include "game/objects/UseCounter.h"
#include "support/ScriptedLevelRun.h"
#include "tests/game/level/SettingLevelFixture.h"

namespace {

using settingtest::Find;
using settingtest::HatCase;
using settingtest::Play;

class LodgeHats : public ::testing::TestWithParam<HatCase> {};

TEST_P(LodgeHats, StaffWearTheGreenHatInTheLodgesLevels) {
    settingtest::ExpectStaffHats("lodge_hats", "Lodge", "green_hat", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Levels, LodgeHats,
                         ::testing::Values(HatCase{31, true}, HatCase{64, true}, HatCase{111, true}),
                         settingtest::HatCaseName);

// One skier comes in through the front door, takes the stool by the bench and
// stays: the expert waxes the skis each time they ask, and every waxing is a
// heart; the bench never sends a second visitor.
TEST(LodgeLevelsTest, TheSkierStaysAtTheBenchAllDay) {
    thc_test::ScriptedLevelRun run("lodge_ski_bench", 3, true);
    std::set<const game::Client*> skiers;
    int asks = 0;
    bool asking = false;
    Play(run, 38, 190, true, [&] {
        engine::GameObject* bench = Find("Kitchen/SkiBench");
        if (!bench) return;
        auto* regenerator = bench->GetComponent<game::PeopleUseRegenerator>();
        ASSERT_NE(regenerator, nullptr);
        if (regenerator->ArrivedClient) skiers.insert(regenerator->ArrivedClient.get());
        const bool now = bench->GetComponent<game::UseCounter>()->UseCount() > 0;
        asks += now && !asking ? 1 : 0;
        asking = now;
    });
    ASSERT_TRUE(game::LevelController::Instance);
    EXPECT_EQ(skiers.size(), 1u);
    EXPECT_GE(asks, 6);
    EXPECT_GE(game::LevelController::Instance->heartCount, 5);
}

}  // namespace
