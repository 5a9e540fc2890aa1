// In a shipped café level, once the shop has closed and the guests come,
// Escape pauses the level with the in-level menu and a second press resumes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/objects/Inventory.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/GameController.h"
#include "support/ScriptedLevelRun.h"

namespace {

bool MenuShown() {
    engine::GameObject* menu = engine::GameObject::FindActive("InGameMenu");
    engine::GameObject* window = menu ? menu->Find("Menu") : nullptr;
    return window && window->activeInHierarchy();
}

TEST(InGameMenuInLevel, EscapePausesAndResumesAPlayedLevel) {
    thc_test::ScriptedLevelRun run("menu_in_level", 1, true);
    game::GameController::CurrentLevelNumber = 1;
    game::Inventory::IsRemovable = false;
    // Hints off: the tutorial's guest would wait for a player to serve them.
    game::ProfileManager::SetCommonProperty("isShowHint", 0);
    int frame = -1;  // frames since the guests began to come
    bool shownPaused = false, closedRunning = false;
    engine::RunOptions ro;
    ro.seed = 1;
    ro.maxSeconds = 30;
    ro.beforeFrame = [&] {
        if (frame < 0 && !game::Inventory::IsRemovable) return;
        ++frame;
        if (frame == 0 || frame == 10) engine::Input::InjectKeyDown(engine::Key::Escape);
        if (frame == 1 || frame == 11) engine::Input::InjectKeyUp(engine::Key::Escape);
        if (frame == 5) shownPaused = MenuShown() && engine::Time::timeScale() == 0;
        if (frame == 15) closedRunning = !MenuShown() && engine::Time::timeScale() == 1;
    };
    ro.stopWhen = [&] { return frame >= 15; };
    engine::RunResult res = engine::RunHeadless(run.engine(), "level_1", ro);
    ASSERT_TRUE(res.ok) << res.error;
    ASSERT_GE(frame, 15) << "the guests never came";
    EXPECT_TRUE(shownPaused);
    EXPECT_TRUE(closedRunning);
}

}  // namespace
