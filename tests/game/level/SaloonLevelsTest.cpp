// The saloon's levels played headless through the player's clicks: the staff
// wear the saloon's cowboy hat in its levels (its extras 104 to 106 included),
// and the shoeshine stand sends its
// riders in one after another, each in the next look of its list, each
// leaving a heart when the hero has shined the boots.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Collider2D.h"
#include "game/level/LevelController.h"
#include "game/level/visits/PeopleUseRegenerator.h"
#include "game/objects/UseCounter.h"
#include "support/ScriptedLevelRun.h"
#include "tests/game/level/SettingLevelFixture.h"

namespace {

using settingtest::Find;
using settingtest::HatCase;
using settingtest::Play;

class SaloonHats : public ::testing::TestWithParam<HatCase> {};

TEST_P(SaloonHats, StaffWearTheCowboyHatOnlyInTheSaloonsSetting) {
    settingtest::ExpectStaffHats("saloon_hats", "Saloon", "cowboy_hat", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Levels, SaloonHats,
                         ::testing::Values(HatCase{11, true}, HatCase{62, true}, HatCase{104, true}),
                         settingtest::HatCaseName);

// A player who clicks the stand whenever a rider sits there waiting.
TEST(SaloonLevelsTest, ShoeshineRidersComeInTurnAndEachLeavesAHeart) {
    thc_test::ScriptedLevelRun run("saloon_shoeshine", 3, true);
    std::set<const engine::AnimatorController*> looks;
    int visits = 0;
    bool seated = false;
    double lastClick = -10;
    Play(run, 18, 150, /*withBot=*/false, [&] {
        engine::GameObject* stand = Find("Kitchen/Shoeshine");
        if (!stand) return;
        auto* regenerator = stand->GetComponent<game::ManyPeopleUseRegenerator>();
        ASSERT_NE(regenerator, nullptr);
        const bool now = regenerator->ArrivedClient.get() != nullptr;
        if (now && !seated) {
            ++visits;
            auto* seat = stand->Find("Client")->GetComponent<engine::Animator>();
            ASSERT_NE(seat, nullptr);
            looks.insert(seat->runtimeAnimatorController().get());
        }
        seated = now;
        const double t = engine::Time::time();
        if (now && stand->GetComponent<game::UseCounter>()->UseCount() > 0 && t - lastClick > 3) {
            lastClick = t;
            engine::Vec3 at = stand->transform().position();
            if (auto* area = stand->GetComponent<engine::Collider2D>()) at += engine::Vec3(area->offset, 0);
            const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(at);
            engine::Input::InjectClick({screen.x, screen.y});
        }
    });
    ASSERT_TRUE(game::LevelController::Instance);
    // 14 s apart after each rider has gone: six or more riders in the day,
    // each shined and thankful, in several of the saloon's looks (each takes
    // one nobody in the room wears while one is free).
    EXPECT_GE(visits, 6);
    EXPECT_GE(looks.size(), 3u);
    EXPECT_GE(game::LevelController::Instance->heartCount, 5);
}

// The attentive bot serves the shoeshine stand's riders too, as it waters
// flowers: the balance table counts the hero's time at the stand.
TEST(SaloonLevelsTest, TheExpertShinesTheRidersBoots) {
    thc_test::ScriptedLevelRun run("saloon_shoeshine_bot", 3, true);
    int riders = 0;
    bool seated = false;
    Play(run, 18, 150, true, [&] {
        engine::GameObject* stand = Find("Kitchen/Shoeshine");
        if (!stand) return;
        const bool now =
            stand->GetComponent<game::ManyPeopleUseRegenerator>()->ArrivedClient.get() != nullptr;
        riders += now && !seated ? 1 : 0;
        seated = now;
    });
    ASSERT_TRUE(game::LevelController::Instance);
    EXPECT_GE(riders, 5);
    EXPECT_GE(game::LevelController::Instance->heartCount, 4);
}

}  // namespace
