// The first levels of the café as a new player meets them, played by the
// expert bot through the same clicks a player makes: with hints on, the story
// dialog is read, the tutorial guest comes first and the hints show one
// after the other; with hints off, no hint and no tutorial guest appear. The
// bot wins either way, and the idle player ends each level without a star.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/bot/BotPlayer.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/GameController.h"
#include "game/tutorial/CTutorialControl.h"
#include "support/ScriptedLevelRun.h"

namespace {

struct Played {
    int stars = -1;
    // The hints in the order they came into view.
    std::vector<std::string> hints;
    bool tutorialGuest = false;
};

Played Play(int level, bool hintsOn, game::BotKind kind = game::BotKind::Expert) {
    thc_test::ScriptedLevelRun run("tutorial_level_" + std::to_string(level), 1, true);
    game::ProfileManager::SetCommonProperty("isShowHint", hintsOn ? 1 : 0);
    game::GameController::CurrentLevelNumber = level;
    game::BotPlayer bot(kind, 1);
    Played played;
    std::string shown;
    engine::RunOptions ro;
    ro.seed = 1;
    ro.maxSeconds = 600;
    int frames = 0;
    ro.beforeFrame = [&] {
        bot.BeforeFrame();
        // Until the level's objects have started, everything loaded is still in view.
        if (!game::LevelController::Instance || ++frames < 3) return;
        if (engine::GameObject::FindActive("TutorialGuest")) played.tutorialGuest = true;
        engine::GameObject* holder = engine::GameObject::FindActive("Hints");
        if (!holder) return;
        for (engine::GameObject* hint : holder->children())
            if (hint->activeInHierarchy() && hint->name() != shown && hint->childCount() > 0) {
                shown = hint->name();
                played.hints.push_back(shown);
            }
    };
    ro.stopWhen = [] { return game::LevelController::LastOutcome.has_value(); };
    engine::RunResult res = engine::RunHeadless(run.engine(), "level_" + std::to_string(level), ro);
    EXPECT_TRUE(res.ok) << res.error;
    if (game::LevelController::LastOutcome) played.stars = game::LevelController::LastOutcome->starCount;
    return played;
}

TEST(TutorialLevels, TheFirstLevelsTeachWithHintsOnAndPlayPlainWithHintsOff) {
    const std::vector<std::vector<std::string>> chains = {
        {"Guest", "Coffee", "Serve", "Enjoy", "Collect"},
        {"Guest", "Toast", "Serve", "Enjoy"},
        {"Guest", "Latte", "Serve", "Enjoy"},
    };
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Played on = Play(level, true);
        EXPECT_GE(on.stars, 1);
        EXPECT_TRUE(on.tutorialGuest);
        EXPECT_EQ(on.hints, chains[static_cast<size_t>(level - 1)]);
        const Played off = Play(level, false);
        EXPECT_GE(off.stars, 1);
        EXPECT_FALSE(off.tutorialGuest);
        EXPECT_TRUE(off.hints.empty());
        // A player who plays nothing still follows the hints through the
        // tutorial's guest, and the level ends without a star.
        EXPECT_EQ(Play(level, true, game::BotKind::Idle).stars, 0);
    }
}

}  // namespace
