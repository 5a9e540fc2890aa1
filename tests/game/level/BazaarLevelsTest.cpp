// The Feska tea house's levels played headless: the staff wear the fez in its
// levels (its challenge and extras included), visitors of the bazaar walk up
// from the alley below the screen to the fortune teller's table and leave a
// heart once the hero has read their cup, and the Turkish delight tray opens
// the day full instead of waiting for its first delivery.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/bot/BotPlayer.h"
#include "game/level/LevelController.h"
#include "game/objects/PeopleUseRegenerator.h"
#include "game/objects/UseCounter.h"
#include "game/shell/GameController.h"
#include "support/ScriptedLevelRun.h"

namespace {

engine::GameObject* Find(const std::string& path) {
    const size_t slash = path.find('/');
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        if (root->name() == path.substr(0, slash)) return root->Find(path.substr(slash + 1));
    return nullptr;
}

// Runs level_<n> as the map opens it, with the attentive bot serving or not.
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

class BazaarHats : public ::testing::TestWithParam<int> {};

TEST_P(BazaarHats, StaffWearTheFezInTheTeaHousesLevels) {
    const int level = GetParam();
    thc_test::ScriptedLevelRun run("bazaar_hats_" + std::to_string(level), 3, true);
    Play(run, level, 12, true, [] {});
    for (const char* worker : {"Hero", "Waiter", "Brother"}) {
        SCOPED_TRACE(worker);
        engine::GameObject* hat =
            Find(std::string("TeaHouse/Staff/") + worker + "/image/figure/rig/Hat/feska_hat");
        ASSERT_NE(hat, nullptr);
        EXPECT_TRUE(hat->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BazaarHats, ::testing::Values(41, 65, 113),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

// Visitors walk up the runner from the alley below the screen's edge, sit on
// the cushion by the fortune teller's table on the right and leave a heart
// once the expert has read their cups.
TEST(BazaarLevelsTest, VisitorsReachTheFortuneTableFromTheAlley) {
    thc_test::ScriptedLevelRun run("bazaar_fortune", 3, true);
    int visitors = 0;
    bool seated = false;
    Play(run, 48, 150, true, [&] {
        engine::GameObject* table = Find("Kitchen/FortuneTable");
        if (!table) return;
        const bool now = table->GetComponent<game::PeopleUseRegenerator>()->ArrivedClient.get() != nullptr;
        visitors += now && !seated ? 1 : 0;
        seated = now;
    });
    ASSERT_TRUE(game::LevelController::Instance);
    EXPECT_GE(visitors, 4);
    EXPECT_GE(game::LevelController::Instance->heartCount, 3);
}

// The delight tray holds its four pieces from the start of the day, where the
// beach's melon table waits for the boat's first melon.
TEST(BazaarLevelsTest, TheDelightTrayOpensFull) {
    thc_test::ScriptedLevelRun run("bazaar_lokum", 3, true);
    int first = -1;
    Play(run, 47, 2, false, [&] {
        engine::GameObject* tray = Find("Kitchen/LokumTray");
        if (!tray || engine::Time::time() < 0.5 || first >= 0) return;
        first = tray->GetComponent<game::UseCounter>()->UseCount();
    });
    EXPECT_EQ(first, 4);
}

}  // namespace
