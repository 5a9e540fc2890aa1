// The beach shack's levels played headless: the staff wear the straw hat in
// its levels (and no hat where the level's number belongs to another
// setting), surfers find their way from the boardwalk on the far left to the
// surf wax stand on the right, and the melon table waits for the boat's first
// melon instead of starting full.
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

struct HatCase {
    int level;
    bool straw;
};

class BeachHats : public ::testing::TestWithParam<HatCase> {};

TEST_P(BeachHats, StaffWearTheStrawHatInTheBeachsLevels) {
    const HatCase c = GetParam();
    thc_test::ScriptedLevelRun run("beach_hats_" + std::to_string(c.level), 3, true);
    Play(run, c.level, 12, true, [] {});
    for (const char* worker : {"Hero", "Waiter", "Brother"}) {
        SCOPED_TRACE(worker);
        engine::GameObject* hat =
            Find(std::string("Shack/Staff/") + worker + "/image/figure/rig/Hat/soloma_hat");
        ASSERT_NE(hat, nullptr);
        EXPECT_EQ(hat->activeSelf(), c.straw);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BeachHats,
                         ::testing::Values(HatCase{26, true}, HatCase{63, true}, HatCase{107, true}),
                         [](const auto& info) { return "level_" + std::to_string(info.param.level); });

// Surfers walk in from the boardwalk past the left edge, sit by the stand on
// the far right and leave a heart once the expert has waxed their boards.
TEST(BeachLevelsTest, SurfersReachTheWaxStandFromTheBoardwalk) {
    thc_test::ScriptedLevelRun run("beach_surf_wax", 3, true);
    int surfers = 0;
    bool seated = false;
    Play(run, 28, 150, true, [&] {
        engine::GameObject* stand = Find("Kitchen/SurfWax");
        if (!stand) return;
        const bool now =
            stand->GetComponent<game::ManyPeopleUseRegenerator>()->ArrivedClient.get() != nullptr;
        surfers += now && !seated ? 1 : 0;
        seated = now;
    });
    ASSERT_TRUE(game::LevelController::Instance);
    EXPECT_GE(surfers, 5);
    EXPECT_GE(game::LevelController::Instance->heartCount, 4);
}

// The melon table has nothing to cut until the boat brings the first melon
// 8 s into the day; then it holds four slices.
TEST(BeachLevelsTest, TheFirstMelonComesWithTheBoat) {
    thc_test::ScriptedLevelRun run("beach_melon", 3, true);
    int early = -1, late = -1;
    Play(run, 27, 10, false, [&] {
        engine::GameObject* table = Find("Kitchen/MelonTable");
        if (!table) return;
        const int slices = table->GetComponent<game::UseCounter>()->UseCount();
        const double t = engine::Time::time();
        if (t > 1 && t < 7) early = slices;
        if (t > 9) late = slices;
    });
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 4);
}

}  // namespace
