// Every café level carries the debug keys of test builds and the award panel
// of the collector's edition in its shared interface: in a shipped level the
// instant-end key ends the level and the award controller finds its panel.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/level/LevelController.h"
#include "game/objects/Inventory.h"
#include "game/progress/AwardController.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameController.h"
#include "support/ScriptedLevelRun.h"

namespace {

struct LevelRun {
    bool ended = false;
    bool awardPanel = false;
};

LevelRun PlayWithInstantEnd(int level, bool cheats) {
    game::BuildOverrides::Clear();
    game::BuildOverrides::SetCheats(cheats);
    EXPECT_TRUE(game::BuildOverrides::SetEdition("collector"));
    LevelRun out;
    {
        thc_test::ScriptedLevelRun run("level_keys", 1, true);
        game::GameController::CurrentLevelNumber = level;
        game::Inventory::IsRemovable = false;  // a former level's guests may have left it on
        // Hints off: the tutorial's guest would wait for a player to serve them.
        game::ProfileManager::SetCommonProperty("isShowHint", 0);
        int pressedFrames = 0;
        engine::RunOptions ro;
        ro.seed = 1;
        ro.maxSeconds = 20;
        ro.beforeFrame = [&] {
            // Once the guests come, a press and a release of the instant-end key.
            if (!game::Inventory::IsRemovable) return;
            if (pressedFrames == 0) engine::Input::InjectKeyDown(engine::Key::KeypadEnter);
            if (pressedFrames == 1) engine::Input::InjectKeyUp(engine::Key::KeypadEnter);
            ++pressedFrames;
        };
        ro.stopWhen = [&] {
            if (game::AwardController::Instance && game::AwardController::Instance->achievmentPanel)
                out.awardPanel = true;
            return game::LevelController::LastOutcome.has_value() || pressedFrames > 30;
        };
        engine::RunResult res = engine::RunHeadless(run.engine(), "level_" + std::to_string(level), ro);
        EXPECT_TRUE(res.ok) << res.error;
        out.ended = game::LevelController::LastOutcome.has_value();
    }
    game::BuildOverrides::Clear();
    return out;
}

TEST(LevelDebugKeysAndAwards, TheInstantEndKeyWorksOnlyInCheatBuildsAndTheAwardPanelIsFound) {
    for (int level : {1, 10}) {
        SCOPED_TRACE(level);
        LevelRun cheat = PlayWithInstantEnd(level, true);
        EXPECT_TRUE(cheat.ended);
        EXPECT_TRUE(cheat.awardPanel);
    }
    LevelRun plain = PlayWithInstantEnd(1, false);
    EXPECT_FALSE(plain.ended);
    EXPECT_TRUE(plain.awardPanel);
}

}  // namespace
