// Levels played one after the other in one process give the results they
// give each in a process of its own: nothing of one run's class-wide state
// reaches the next.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/bot/BotPlayer.h"
#include "game/common/LevelNumbers.h"
#include "game/level/LevelController.h"
#include "game/shell/GameController.h"
#include "game/shell/GameInitializer.h"
#include "game/shell/SceneManager.h"
#include "support/ScriptedLevelRun.h"

namespace {

// The level's result line as thc-sim prints it, played by the expert bot.
std::string Play(int level, uint64_t seed) {
    thc_test::ScriptedLevelRun run("class_state_" + std::to_string(level), seed, true);
    game::SceneManager::Instance->MoveToScene(game::LevelNumbers::SceneName(level), false);
    game::BotPlayer bot(game::BotKind::Expert, seed);
    engine::RunOptions ro;
    ro.seed = seed;
    ro.maxSeconds = 1200;
    ro.beforeFrame = [&bot] { bot.BeforeFrame(); };
    ro.stopWhen = [] { return game::LevelController::LastOutcome.has_value(); };
    engine::RunResult res = engine::RunHeadless(run.engine(), "empty", ro);
    EXPECT_TRUE(res.ok) << res.error;
    const auto& outcome = game::LevelController::LastOutcome;
    return outcome ? outcome->ToJson().dump() : "no result";
}

// The line the replay corpus recorded for the level in a process of its own.
std::string RecordedOnItsOwn(int level) {
    const auto text = engine::ReadFile(std::string(THC_TEST_DATA) + "/../replays/level_" +
                                       std::to_string(level) + ".result");
    if (!text) return "no recording";
    auto line = nlohmann::ordered_json::parse(*text);
    for (const char* tally : {"bot", "served", "lost"}) line.erase(tally);
    return line.dump();
}

TEST(ClassWideState, LevelsPlayedOneAfterTheOtherPlayAsEachOnItsOwn) {
    const std::string first = Play(2, 1);
    EXPECT_EQ(first, RecordedOnItsOwn(2));
    EXPECT_EQ(Play(1, 1), RecordedOnItsOwn(1));
    // The last level's numbers, menu page and screen shape are all left behind.
    game::GameController::CurrentMenuNumber = 3;
    game::GameController::isSquareScreen = true;
    EXPECT_EQ(Play(2, 1), first);
}

TEST(ClassWideState, AFreshStartForgetsTheLastRun) {
    game::GameController::CurrentLevelNumber = 7;
    game::GameController::CurrentMenuNumber = 2;
    game::GameController::isSquareScreen = true;
    game::LevelController::LastOutcome = game::LevelOutcome{};
    thc_test::ScriptedLevelRun run("class_state_fresh", 1, false);
    EXPECT_EQ(game::GameController::CurrentLevelNumber, 1);
    EXPECT_EQ(game::GameController::CurrentMenuNumber, 0);
    EXPECT_FALSE(game::GameController::isSquareScreen);
    EXPECT_FALSE(game::LevelController::LastOutcome);
}

}  // namespace
