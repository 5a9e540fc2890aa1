// The bot plays the card level through injected clicks: the expert, who
// remembers every card it has turned, clears the table in fewer clicks than
// the novice and wins three stars; the idle player clicks nothing while a star
// can be won and then clears the table for a result without stars.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/bot/BotPlayer.h"
#include "game/level/LevelController.h"
#include "game/text/TextReplaceController.h"
#include "support/ScriptedLevelRun.h"

namespace {

struct Played {
    game::LevelOutcome outcome;
    int presses = 0;
    double firstPressAt = -1;
};

Played Play(game::BotKind kind, uint64_t seed) {
    const auto savedText = game::TextReplaceController::TextDictionary;
    Played played;
    {
        thc_test::ScriptedLevelRun run("cards_" + game::BotKindName(kind), seed, true);
        game::BotPlayer bot(kind, seed);
        engine::RunOptions ro;
        ro.seed = seed;
        ro.maxSeconds = 600;
        ro.beforeFrame = [&] {
            for (const engine::InputEvent& e : engine::Input::appliedThisFrame())
                if (e.type == engine::InputEvent::Type::PointerDown) {
                    if (played.presses++ == 0) played.firstPressAt = engine::Time::time();
                }
            bot.BeforeFrame();
        };
        ro.stopWhen = [] { return game::LevelController::LastOutcome.has_value(); };
        engine::RunResult res = engine::RunHeadless(run.engine(), "level_103", ro);
        EXPECT_TRUE(res.ok) << res.error;
        EXPECT_TRUE(game::LevelController::LastOutcome) << "no result";
        if (game::LevelController::LastOutcome) played.outcome = *game::LevelController::LastOutcome;
        game::LevelController::LastOutcome.reset();
    }
    game::TextReplaceController::TextDictionary = savedText;
    return played;
}

TEST(CardPlayerTest, TheExpertsMemoryBeatsTheNovicesIdleWaitsAndTheMasherGuesses) {
    const Played expert = Play(game::BotKind::Expert, 3);
    const Played novice = Play(game::BotKind::Novice, 3);
    const Played idle = Play(game::BotKind::Idle, 3);
    EXPECT_EQ(expert.outcome.starCount, 3);
    EXPECT_GE(novice.outcome.starCount, 1);
    EXPECT_GT(expert.outcome.money, novice.outcome.money) << "the expert has more time left";
    // 24 cards need 24 clicks at best; the expert wastes few, the novice many.
    EXPECT_GE(expert.presses, 24);
    EXPECT_LT(expert.presses, novice.presses);
    EXPECT_EQ(idle.outcome.starCount, 0);
    EXPECT_EQ(idle.outcome.stored, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_GE(idle.firstPressAt, 150) << "no click while the clock still holds a star";
    // The masher turns cards at random: many clicks, a star at most.
    const Played masher = Play(game::BotKind::Masher, 3);
    EXPECT_LE(masher.outcome.starCount, 1);
    EXPECT_GT(masher.presses, novice.presses);
}

}  // namespace
