// The beach shack's levels played headless: the staff wear the straw hat in
// its levels (and no hat where the level's number belongs to another
// setting), surfers find their way from the boardwalk on the far left to the
// surf wax stand on the right, and the melon table waits for the boat's first
// melon instead of starting full.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "game/level/LevelController.h"
#include "game/level/visits/PeopleUseRegenerator.h"
#include "game/objects/UseCounter.h"
#include "support/ScriptedLevelRun.h"
#include "tests/game/level/SettingLevelFixture.h"

namespace {

using settingtest::Find;
using settingtest::HatCase;
using settingtest::Play;

class BeachHats : public ::testing::TestWithParam<HatCase> {};

TEST_P(BeachHats, StaffWearTheStrawHatInTheBeachsLevels) {
    settingtest::ExpectStaffHats("beach_hats", "Shack", "soloma_hat", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Levels, BeachHats,
                         ::testing::Values(HatCase{26, true}, HatCase{63, true}, HatCase{107, true}),
                         settingtest::HatCaseName);

// Surfers walk in from the boardwalk past the left edge, sit by the stand on
// the far right and leave a heart once the expert has waxed their boards.
TEST(BeachLevelsTest, SurfersReachTheWaxStandFromTheBoardwalk) {
    thc_test::ScriptedLevelRun run("beach_surf_wax", 3, true);
    int surfers = 0;
    bool seated = false;
    Play(run, 28, 150, true, [&] {
        engine::GameObject* stand = Find("Kitchen/SurfWax");
        if (!stand) return;
        const bool now =
            stand->GetComponent<game::ManyPeopleUseRegenerator>()->ArrivedClient.get() != nullptr;
        surfers += now && !seated ? 1 : 0;
        seated = now;
    });
    ASSERT_TRUE(game::LevelController::Instance);
    EXPECT_GE(surfers, 5);
    EXPECT_GE(game::LevelController::Instance->heartCount, 4);
}

// The melon table has nothing to cut until the boat brings the first melon
// 8 s into the day; then it holds four slices.
TEST(BeachLevelsTest, TheFirstMelonComesWithTheBoat) {
    thc_test::ScriptedLevelRun run("beach_melon", 3, true);
    int early = -1, late = -1;
    Play(run, 27, 10, false, [&] {
        engine::GameObject* table = Find("Kitchen/MelonTable");
        if (!table) return;
        const int slices = table->GetComponent<game::UseCounter>()->UseCount();
        const double t = engine::Time::time();
        if (t > 1 && t < 7) early = slices;
        if (t > 9) late = slices;
    });
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 4);
}

}  // namespace
