// The café's eleven levels played headless from the shop to the result by the
// attentive bot, through the player's clicks, and the main menu's map whose
// buttons open them through the loading scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/GuestTally.h"
#include "game/level/LevelController.h"
#include "game/objects/Inventory.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"
#include "support/Players.h"
#include "support/ScriptedLevelRun.h"

namespace {

constexpr int kLevels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 61};

struct Played {
    bool shopClosed = false;
    game::GuestTally guests;
};

// Plays level_<n> as the map would open it: the scene changer notes its
// number, the shop in front closes by its play button, the bot serves.
Played PlayLevel(int level, uint64_t seed) {
    thc_test::ScriptedLevelRun run("setting0_level_" + std::to_string(level), seed, true);
    engine::Engine& engine = run.engine();
    game::GameController::CurrentLevelNumber = level;
    game::BotPlayer bot(game::BotKind::Expert, seed);
    Played played;
    engine::RunOptions ro;
    ro.seed = seed;
    ro.maxSeconds = 900;
    ro.beforeFrame = [&] {
        // The tray becomes usable when the shop has closed and the queues start.
        played.shopClosed = played.shopClosed || game::Inventory::IsRemovable;
        bot.BeforeFrame();
    };
    ro.stopWhen = [] { return game::LevelController::LastOutcome.has_value(); };
    engine::RunResult res = engine::RunHeadless(engine, "level_" + std::to_string(level), ro);
    EXPECT_TRUE(res.ok) << res.error;
    if (engine::Scene* s = engine::SceneManager::ActiveScene()) played.guests = game::GuestTally::Of(*s);
    return played;
}

class SettingZeroLevel : public ::testing::TestWithParam<int> {};

TEST_P(SettingZeroLevel, RunsFromItsShopToItsResult) {
    const int level = GetParam();
    Played played = PlayLevel(level, 7);
    EXPECT_TRUE(played.shopClosed);
    EXPECT_GT(played.guests.served, 0);
    const auto& outcome = game::LevelController::LastOutcome;
    ASSERT_TRUE(outcome) << "no result";
    EXPECT_EQ(outcome->level, level);
    EXPECT_GT(outcome->money, 0);
    // An attentive player always wins the first star.
    EXPECT_GE(outcome->stars[0], 100);
}

INSTANTIATE_TEST_SUITE_P(Levels, SettingZeroLevel, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

// Presses the menu's button at path (below the menu's canvas).
void Click(const std::string& path) {
    engine::GameObject* button = nullptr;
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        if (engine::GameObject* found = root->Find(path)) button = found;
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->activeInHierarchy()) << path;
    ASSERT_TRUE(button->GetComponent<engine::Button>()) << path;
    button->GetComponent<engine::Button>()->onClick.Invoke();
}

TEST(SettingZeroLevelsTest, MapButtonsOpenTheirLevelsThroughTheLoadingScene) {
    thc_test::ScriptedLevelRun run("setting0_menu", 1, false);
    engine::Engine& engine = run.engine();
    thc_test::MakePlayer();
    // A player who has played them all: every button is open.
    for (int level : kLevels) game::ProfileManager::SetStarValue(0, level, 100);
    for (int level : kLevels) {
        const std::string name = "level_" + std::to_string(level);
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine.LoadSceneNow("MainMenuScene")) << engine.lastLoadError();
        engine.Step(1.0 / 60);
        // The play button opens the map; the level's button there opens its
        // description, whose Play opens the level.
        Click("MainMenuPanel/PlayButton");
        engine.Step(1.0 / 60);
        // The map opens on the saloon, the next setting to play: page back.
        Click("MapPanel/Controls/LeftButton");
        for (int i = 0; i < 40; ++i) engine.Step(1.0 / 60);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenuScene");
        Click("MapPanel/Move/StandartLevels/" + name);
        engine.Step(1.0 / 60);
        Click("MapPanel/LevelDescription/Buttons/" + name);
        engine.Step(1.0 / 60);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingScene");
        ASSERT_TRUE(game::SceneManager::Instance);
        EXPECT_EQ(game::SceneManager::Instance->next_scene, name);
        EXPECT_EQ(game::GameController::CurrentLevelNumber, level);
    }
}

// Back from a level ("MapScene") the menu opens on the map; started afresh it
// shows the title screen.
TEST(SettingZeroLevelsTest, TheMenuOpensOnTheMapWhenComingBackFromALevel) {
    thc_test::ScriptedLevelRun run("setting0_menu_back", 1, false);
    engine::Engine& engine = run.engine();
    thc_test::MakePlayer();  // a player came back from the level
    for (int menuNumber : {0, 1}) {
        SCOPED_TRACE(menuNumber);
        game::GameController::CurrentMenuNumber = menuNumber;
        ASSERT_TRUE(engine.LoadSceneNow("MainMenuScene")) << engine.lastLoadError();
        engine.Step(1.0 / 60);
        engine::GameObject* map = nullptr;
        for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
            if (engine::GameObject* found = root->Find("MapPanel")) map = found;
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->activeInHierarchy(), menuNumber > 0);
    }
    game::GameController::CurrentMenuNumber = 0;
}

}  // namespace
