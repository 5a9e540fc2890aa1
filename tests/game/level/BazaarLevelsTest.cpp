// The Feska tea house's levels played headless: the staff wear the fez in its
// levels (its challenge and extras included), visitors of the bazaar walk up
// from the alley below the screen to the fortune teller's table and leave a
// heart once the hero has read their cup, and the Turkish delight tray opens
// the day full instead of waiting for its first delivery.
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

class BazaarHats : public ::testing::TestWithParam<HatCase> {};

TEST_P(BazaarHats, StaffWearTheFezInTheTeaHousesLevels) {
    settingtest::ExpectStaffHats("bazaar_hats", "TeaHouse", "feska_hat", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Levels, BazaarHats,
                         ::testing::Values(HatCase{41, true}, HatCase{65, true}, HatCase{113, true}),
                         settingtest::HatCaseName);

// Visitors walk up the runner from the alley below the screen's edge, sit on
// the cushion by the fortune teller's table on the right and leave a heart
// once the expert has read their cups.
TEST(BazaarLevelsTest, VisitorsReachTheFortuneTableFromTheAlley) {
    thc_test::ScriptedLevelRun run("bazaar_fortune", 3, true);
    int visitors = 0;
    bool seated = false;
    Play(run, 48, 150, true, [&] {
        engine::GameObject* table = Find("Kitchen/FortuneTable");
        if (!table) return;
        const bool now = table->GetComponent<game::PeopleUseRegenerator>()->ArrivedClient.get() != nullptr;
        visitors += now && !seated ? 1 : 0;
        seated = now;
    });
    ASSERT_TRUE(game::LevelController::Instance);
    EXPECT_GE(visitors, 4);
    EXPECT_GE(game::LevelController::Instance->heartCount, 3);
}

// The delight tray holds its four pieces from the start of the day, where the
// beach's melon table waits for the boat's first melon.
TEST(BazaarLevelsTest, TheDelightTrayOpensFull) {
    thc_test::ScriptedLevelRun run("bazaar_lokum", 3, true);
    int first = -1;
    Play(run, 47, 2, false, [&] {
        engine::GameObject* tray = Find("Kitchen/LokumTray");
        if (!tray || engine::Time::time() < 0.5 || first >= 0) return;
        first = tray->GetComponent<game::UseCounter>()->UseCount();
    });
    EXPECT_EQ(first, 4);
}

}  // namespace
