// Level 1 as it opens for a player with upgrade money: the shop first (the
// game paused, the dialog waiting behind it), then the dialog (still paused),
// then, once the story is skipped, the level running.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/dialog/Dialog.h"
#include "game/progress/ProfileManager.h"
#include "game/progress/ShopPanel.h"
#include "game/shell/GameController.h"
#include "support/ScriptedLevelRun.h"

namespace {

bool Shown(const char* name) {
    engine::GameObject* o = engine::GameObject::FindActive(name);
    return o && o->activeInHierarchy();
}

template <class T>
T* Active(const char* name) {
    engine::GameObject* o = engine::GameObject::FindActive(name);
    return o ? o->GetComponent<T>() : nullptr;
}

TEST(DialogInLevel, TheShopComesFirstThenTheDialogThenTheLevel) {
    thc_test::ScriptedLevelRun run("dialog_in_level", 1, false);
    game::GameController::CurrentLevelNumber = 1;
    game::ProfileManager::SetProperty("UpgradeMoney", 100);  // the shop stays open
    int frame = 0;
    bool shopFirst = false, dialogSecond = false, levelLast = false;
    engine::RunOptions ro;
    ro.seed = 1;
    ro.maxSeconds = 10;
    ro.beforeFrame = [&] {
        ++frame;
        if (frame == 30) {
            shopFirst = Shown("ShopPanel") && !Shown("Dialog") && !Shown("InterfacePanel") &&
                        engine::Time::timeScale() == 0;
            if (auto* shop = Active<game::ShopPanel>("ShopPanel")) shop->Close();
        }
        if (frame == 40) {
            dialogSecond = !Shown("ShopPanel") && Shown("Dialog") && !Shown("InterfacePanel") &&
                           engine::Time::timeScale() == 0;
            if (auto* dialog = Active<game::Dialog>("Dialog")) dialog->HidePanel();
        }
        if (frame == 50)
            levelLast = !Shown("Dialog") && Shown("InterfacePanel") && engine::Time::timeScale() == 1;
    };
    ro.stopWhen = [&] { return frame >= 50; };
    engine::RunResult res = engine::RunHeadless(run.engine(), "level_1", ro);
    ASSERT_TRUE(res.ok) << res.error;
    EXPECT_TRUE(shopFirst);
    EXPECT_TRUE(dialogSecond);
    EXPECT_TRUE(levelLast);
}

}  // namespace
