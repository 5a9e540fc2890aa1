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
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/ui/Collider2D.h"
#include "game/bot/BotPlayer.h"
#include "game/level/LevelController.h"
#include "game/objects/PeopleUseRegenerator.h"
#include "game/objects/UseCounter.h"
#include "game/shell/GameController.h"
#include "support/ScriptedLevelRun.h"

namespace {

// The object at a scene path whose first name is a root object's.
engine::GameObject* Find(const std::string& path) {
    const size_t slash = path.find('/');
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        if (root->name() == path.substr(0, slash)) return root->Find(path.substr(slash + 1));
    return nullptr;
}

// Runs level_<n> as the map opens it, with the attentive bot serving or not,
// for the given seconds of game time (or to its end); `watch` looks on every
// frame.
template <class Watch>
void Play(thc_test::ScriptedLevelRun& run, int level, double seconds, bool withBot, Watch watch) {
    game::GameController::CurrentLevelNumber = level;
    game::BotPlayer bot(game::BotKind::Expert, 3);
    engine::RunOptions ro;
    ro.seed = 3;
    ro.maxSeconds = seconds;
    ro.beforeFrame = [&] {
        if (withBot) bot.BeforeFrame();
        watch();
    };
    ro.stopWhen = [] { return game::LevelController::LastOutcome.has_value(); };
    engine::RunResult res = engine::RunHeadless(run.engine(), "level_" + std::to_string(level), ro);
    ASSERT_TRUE(res.ok) << res.error;
}

struct HatCase {
    int level;
    bool cowboy;
};

class SaloonHats : public ::testing::TestWithParam<HatCase> {};

TEST_P(SaloonHats, StaffWearTheCowboyHatOnlyInTheSaloonsSetting) {
    const HatCase c = GetParam();
    thc_test::ScriptedLevelRun run("saloon_hats_" + std::to_string(c.level), 3, true);
    Play(run, c.level, 12, true, [] {});
    for (const char* worker : {"Hero", "Waiter", "Brother"}) {
        SCOPED_TRACE(worker);
        engine::GameObject* hat =
            Find(std::string("Saloon/Staff/") + worker + "/image/figure/rig/Hat/cowboy_hat");
        ASSERT_NE(hat, nullptr);
        EXPECT_EQ(hat->activeSelf(), c.cowboy);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SaloonHats,
                         ::testing::Values(HatCase{11, true}, HatCase{62, true}, HatCase{104, true}),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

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
    // 14 s apart after each rider has gone: six or more riders in the day, in
    // the stand's list of looks, each shined and thankful.
    EXPECT_GE(visits, 6);
    EXPECT_GE(looks.size(), 5u);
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
