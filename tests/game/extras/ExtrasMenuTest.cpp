// The collector's edition reaches its extras from the main menu: the Extras
// button exists only there and opens the board, whose buttons open the
// soundtrack, the wallpapers and the credits over it.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/extras/CreditsPanel.h"
#include "game/extras/MusicListCe.h"
#include "game/extras/WallpapersPanelCE.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"
#include "game/widgets/Panel.h"
#include "support/Players.h"
#include "support/ScriptedLevelRun.h"

namespace {

// Tries the path below each root of the active scene and returns the first match, or null.
// Inactive objects are found too, which the tests need in order to check that a panel is closed.
engine::GameObject* Find(const std::string& path) {
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        if (engine::GameObject* found = root->Find(path)) return found;
    return nullptr;
}

// Invokes onClick directly, without pointer input, so the check that the button is active stands
// in for the player being able to reach it. A failed ASSERT leaves only this helper; the calling
// test runs on.
void Click(const std::string& path) {
    engine::GameObject* button = Find(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->activeInHierarchy()) << path;
    button->GetComponent<engine::Button>()->onClick.Invoke();
}

class ExtrasMenuTest : public ::testing::Test {
  protected:
    // Both the edition override and the dictionary are static and would otherwise leak into the
    // next test.
    void TearDown() override {
        game::BuildOverrides::Clear();
        // The game's start-up loaded a string table; later tests expect none.
        game::TextReplaceController::TextDictionary.Clear();
    }
};

TEST_F(ExtrasMenuTest, TheExtrasButtonIsTheCollectorsOnly) {
    for (const char* edition : {"standard", "publisher", "collector"}) {
        SCOPED_TRACE(edition);
        // The edition is set before the run is created and the scene loaded, so both already see
        // it.
        ASSERT_TRUE(game::BuildOverrides::SetEdition(edition));
        thc_test::ScriptedLevelRun run(std::string("extras_menu_") + edition, 1, false);
        ASSERT_TRUE(run.engine().LoadSceneNow("MainMenuScene")) << run.engine().lastLoadError();
        run.engine().Step(1.0 / 60);
        engine::GameObject* button = Find("MainMenuPanel/ExtrasButton");
        ASSERT_NE(button, nullptr);
        // The button object is present in all three editions, as the check above demands; only its
        // active state differs.
        EXPECT_EQ(button->activeInHierarchy(), std::string(edition) == "collector");
    }
}

TEST_F(ExtrasMenuTest, TheBoardOpensEachExtraOverItAndBackStepsOut) {
    ASSERT_TRUE(game::BuildOverrides::SetEdition("collector"));
    thc_test::ScriptedLevelRun run("extras_board", 1, false);
    engine::Engine& engine = run.engine();
    thc_test::MakePlayer();
    ASSERT_TRUE(engine.LoadSceneNow("MainMenuScene")) << engine.lastLoadError();
    engine.Step(1.0 / 60);
    Click("MainMenuPanel/ExtrasButton");
    engine.Step(1.0 / 60);
    ASSERT_TRUE(Find("ExtrasPanel")->activeInHierarchy());
    struct Extra {
        const char* button;
        const char* panel;
    } extras[] = {{"MusicButton", "MusicPanel"},
                  {"WallpapersButton", "WallpapersPanel"},
                  {"CreditsButton", "CreditsPanel"}};
    // Each round must end with the extra closed and the board current again, because the next
    // round clicks on the board. While an extra is open the board stays active beneath it and
    // merely stops being the current panel.
    for (auto e : extras) {
        SCOPED_TRACE(e.panel);
        Click(std::string("ExtrasPanel/Board/") + e.button);
        engine.Step(1.0 / 60);
        engine::GameObject* panel = Find(std::string("ExtrasPanel/") + e.panel);
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        EXPECT_FALSE(Find("ExtrasPanel")->GetComponent<game::Panel>()->IsCurrent());
        Click(std::string("ExtrasPanel/") + e.panel + "/Board/BackButton");
        engine.Step(1.0 / 60);
        // The pointer found before Back is still used here: closing switches the panel off and
        // does not destroy it.
        EXPECT_FALSE(panel->activeInHierarchy());
        EXPECT_TRUE(Find("ExtrasPanel")->GetComponent<game::Panel>()->IsCurrent());
    }
    // The panels found their content: every track and every shipped wallpaper.
    auto* music = Find("ExtrasPanel/MusicPanel")->GetComponent<game::MusicListCe>();
    // These are exact counts of the shipped content, so adding a track or a wallpaper means
    // changing them.
    EXPECT_EQ(music->_playTogglesToTrackDict.size(), 7u);
    auto* wallpapers = Find("ExtrasPanel/WallpapersPanel")->GetComponent<game::WallpapersPanelCE>();
    EXPECT_EQ(wallpapers->_sprites4X3.size(), 3u);
    // The counter is one-based: the first of three sprites reads "1/3".
    EXPECT_EQ(wallpapers->CurrentWallpaperText->text, "1/3");
    Click("ExtrasPanel/Board/BackButton");
    engine.Step(1.0 / 60);
    EXPECT_FALSE(Find("ExtrasPanel")->activeInHierarchy());
    // The 3D figures are a scene of their own, reached through the loading scene.
    Click("MainMenuPanel/ExtrasButton");
    engine.Step(1.0 / 60);
    Click("ExtrasPanel/Board/FiguresButton");
    engine.Step(1.0 / 60);
    // One step after the click only the loading scene is active; the destination waits in
    // next_scene. The test stops there and does not load the viewer itself.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingScene");
    ASSERT_TRUE(game::SceneManager::Instance);
    EXPECT_EQ(game::SceneManager::Instance->next_scene, "ModelViewer");
}

}  // namespace
