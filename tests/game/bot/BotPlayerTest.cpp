// The bot plays the test levels headless through injected clicks: the idle
// player never clicks once the level runs, the expert serves the guests and
// earns more than the idle player, and a seed gives the same result every time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/bot/BotKind.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/GuestTally.h"
#include "game/level/LevelController.h"
#include "game/objects/Inventory.h"
#include "game/text/TextReplaceController.h"
#include "support/ScratchDir.h"
#include "support/ScriptedLevelRun.h"

namespace {

// A run starts the game's long-lived managers as at boot; the string table
// they load is put back afterwards, so that later tests see the keys.
class KeepsTextTable : public ::testing::Test {
  protected:
    void TearDown() override { game::TextReplaceController::TextDictionary = saved_; }

  private:
    decltype(game::TextReplaceController::TextDictionary) saved_ =
        game::TextReplaceController::TextDictionary;
};

struct Played {
    game::LevelOutcome outcome;
    game::GuestTally guests;
    // Hearts collected in the level (the test levels have no heart bar to read).
    int hearts = 0;
    // Pointer presses that reached the game after the guests started coming,
    // and the game seconds since then.
    int pressesInLevel = 0;
    double secondsInLevel = 0;
};

Played Play(const std::string& scene, game::BotKind kind, uint64_t seed, const std::string& record = "") {
    thc_test::ScriptedLevelRun run("bot_" + scene, seed, true);
    engine::Engine& engine = run.engine();
    game::BotPlayer bot(kind, seed);
    Played played;
    engine::RunOptions ro;
    ro.seed = seed;
    ro.maxSeconds = 1200;
    ro.recordFile = record;
    ro.beforeFrame = [&] {
        // What was applied in the frame just run.
        if (game::Inventory::IsRemovable) {
            for (const engine::InputEvent& e : engine::Input::appliedThisFrame())
                played.pressesInLevel += e.type == engine::InputEvent::Type::PointerDown ? 1 : 0;
            played.secondsInLevel += engine::Time::deltaTime();
        }
        bot.BeforeFrame();
    };
    ro.stopWhen = [] { return game::LevelController::LastOutcome.has_value(); };
    engine::RunResult res = engine::RunHeadless(engine, scene, ro);
    EXPECT_TRUE(res.ok) << res.error;
    EXPECT_TRUE(game::LevelController::LastOutcome) << scene << " did not reach its result";
    if (game::LevelController::LastOutcome) played.outcome = *game::LevelController::LastOutcome;
    if (engine::Scene* s = engine::SceneManager::ActiveScene()) played.guests = game::GuestTally::Of(*s);
    if (game::LevelController::Instance) played.hearts = game::LevelController::Instance->heartCount;
    return played;
}

using BotPlayerTest = KeepsTextTable;

TEST_F(BotPlayerTest, IdlePlayerNeverClicksInTheLevelAndServesNobody) {
    Played idle = Play("visit_test", game::BotKind::Idle, 1);
    EXPECT_EQ(idle.pressesInLevel, 0);
    EXPECT_EQ(idle.outcome.money, 0);
    EXPECT_EQ(idle.guests.served, 0);
    EXPECT_GT(idle.guests.lost, 0);
}

TEST_F(BotPlayerTest, ExpertServesTheGuestsOfTheTestLevelsAndBeatsIdle) {
    for (const char* scene : {"objects_test", "visit_test"}) {
        SCOPED_TRACE(scene);
        Played expert = Play(scene, game::BotKind::Expert, 2);
        Played idle = Play(scene, game::BotKind::Idle, 2);
        EXPECT_GT(expert.pressesInLevel, 0);
        EXPECT_GT(expert.guests.served, 0);
        // The test levels give an attentive player time for every guest.
        EXPECT_EQ(expert.guests.lost, 0);
        EXPECT_GT(expert.outcome.money, idle.outcome.money);
        EXPECT_GE(expert.outcome.stars[0], idle.outcome.stars[0]);
    }
}

TEST_F(BotPlayerTest, ExpertWatersTheFlowerpotWheneverItBlooms) {
    // The café's flowerpot blooms again 15 s after each watering and the idle
    // player never waters it: an attentive player waters it at every bloom.
    Played expert = Play("kitchen_test", game::BotKind::Expert, 5);
    Played idle = Play("kitchen_test", game::BotKind::Idle, 5);
    EXPECT_EQ(idle.hearts, 0);
    EXPECT_GE(expert.hearts, static_cast<int>(expert.secondsInLevel / 15));
}

TEST_F(BotPlayerTest, MasherClicksTheCafeAtAHumanPaceAndEarnsLessThanTheExpert) {
    Played masher = Play("visit_test", game::BotKind::Masher, 3);
    Played expert = Play("visit_test", game::BotKind::Expert, 3);
    // 0.3 to 0.6 s between clicks over the level's time (the clock and the last guests).
    const double seconds = masher.secondsInLevel;
    EXPECT_GT(masher.pressesInLevel, 0);
    EXPECT_GE(masher.pressesInLevel, static_cast<int>(seconds / 0.6 * 0.8));
    EXPECT_LE(masher.pressesInLevel, static_cast<int>(seconds / 0.3) + 1);
    EXPECT_LT(masher.outcome.money, expert.outcome.money);
    EXPECT_EQ(game::ParseBotKind("masher"), game::BotKind::Masher);
    EXPECT_EQ(game::BotKindName(game::BotKind::Masher), "masher");
}

TEST_F(BotPlayerTest, SameSeedGivesTheSameResult) {
    // The novice draws its delays and slips from its own generator.
    Played first = Play("visit_test", game::BotKind::Novice, 7);
    Played second = Play("visit_test", game::BotKind::Novice, 7);
    EXPECT_EQ(first.outcome.ToJson().dump(), second.outcome.ToJson().dump());
    EXPECT_EQ(first.guests.served, second.guests.served);
    EXPECT_EQ(first.guests.lost, second.guests.lost);
    EXPECT_EQ(first.pressesInLevel, second.pressesInLevel);
}

TEST_F(BotPlayerTest, RecordedRunReplaysFrameForFrame) {
    thc_test::ScratchDir dir("bot_replay");
    const std::string file = (dir.path() / "expert.rec").string();
    Played played = Play("visit_test", game::BotKind::Expert, 4, file);

    thc_test::ScriptedLevelRun replay("bot_replay_data", 1, true);
    engine::RunOptions ro;
    ro.replayFile = file;
    engine::RunResult res = engine::RunHeadless(replay.engine(), "visit_test", ro);
    EXPECT_TRUE(res.ok) << res.error;
    EXPECT_GT(res.checksumsCompared, 10u);
    EXPECT_GT(played.pressesInLevel, 0);
}

}  // namespace
