// The glasshouse tea room's levels played headless: the staff wear the
// flowered straw hat in its levels (its challenge and extras included), park
// visitors come in one after another through the glass door to the florist's
// stand and leave a heart once the hero has tied their bouquet, and the
// macaron stand opens the day empty until the pastry cook's first delivery.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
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

class GlasshouseHats : public ::testing::TestWithParam<HatCase> {};

TEST_P(GlasshouseHats, StaffWearTheStrawHatInTheGlasshousesLevels) {
    settingtest::ExpectStaffHats("glasshouse_hats", "Glasshouse", "flower_hat", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Levels, GlasshouseHats,
                         ::testing::Values(HatCase{51, true}, HatCase{66, true}, HatCase{116, true}),
                         settingtest::HatCaseName);

// Visitors walk in from the park through the door in the right-hand wall, sit
// on the garden chair by the florist's stand in the stand's looks in turn, and
// leave a heart once the expert has tied their bouquets.
TEST(GlasshouseLevelsTest, FloristVisitorsComeInTurnAndLeaveHearts) {
    thc_test::ScriptedLevelRun run("glasshouse_florist", 3, true);
    std::set<const engine::AnimatorController*> looks;
    int visitors = 0;
    bool seated = false;
    Play(run, 57, 150, true, [&] {
        engine::GameObject* stand = Find("Kitchen/FloristStand");
        if (!stand) return;
        const bool now =
            stand->GetComponent<game::ManyPeopleUseRegenerator>()->ArrivedClient.get() != nullptr;
        if (now && !seated) {
            ++visitors;
            looks.insert(
                stand->Find("Client")->GetComponent<engine::Animator>()->runtimeAnimatorController().get());
        }
        seated = now;
    });
    ASSERT_TRUE(game::LevelController::Instance);
    EXPECT_GE(visitors, 4);
    EXPECT_GE(looks.size(), 3u);
    EXPECT_GE(game::LevelController::Instance->heartCount, 3);
}

// The macaron stand has nothing on it when the doors open and gets its four
// macarons 12 s later, where the tea house's delight tray opens full.
TEST(GlasshouseLevelsTest, TheMacaronStandOpensEmptyUntilTheFirstDelivery) {
    thc_test::ScriptedLevelRun run("glasshouse_macarons", 3, true);
    int atOpening = -1, after = -1;
    Play(run, 56, 13, false, [&] {
        engine::GameObject* stand = Find("Kitchen/MacaronStand");
        if (!stand) return;
        const int uses = stand->GetComponent<game::UseCounter>()->UseCount();
        const double t = engine::Time::time();
        if (t > 0.5 && atOpening < 0) atOpening = uses;
        if (t > 12.5) after = uses;
    });
    EXPECT_EQ(atOpening, 0);
    EXPECT_EQ(after, 4);
}

}  // namespace
