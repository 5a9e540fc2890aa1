#pragma once
// Playing a story setting's levels headless as the map opens them, for the
// saloon's, the beach's and the lodge's tests: finding objects by their scene
// path, running a level with the attentive bot serving or not, and checking
// which hat the staff wear.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/bot/BotPlayer.h"
#include "game/level/LevelController.h"
#include "game/shell/GameController.h"
#include "support/ScriptedLevelRun.h"

namespace settingtest {

// The object at a scene path whose first name is a root object's.
inline engine::GameObject* Find(const std::string& path) {
    const size_t slash = path.find('/');
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        if (root->name() == path.substr(0, slash)) return root->Find(path.substr(slash + 1));
    return nullptr;
}

// Runs level_<n> as the map opens it, with the attentive bot serving or not,
// for the given seconds of game time (or to its end); `watch` looks on every
// frame.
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

// A level and whether the staff wear the setting's hat in it.
struct HatCase {
    int level;
    bool worn;
};

inline std::string HatCaseName(const ::testing::TestParamInfo<HatCase>& info) {
    return "level_" + std::to_string(info.param.level);
}

// Plays the first seconds of the case's level and checks the hat `hat` on
// each of the staff under the room object `room`.
inline void ExpectStaffHats(const std::string& tag, const std::string& room, const std::string& hat,
                            const HatCase& c) {
    thc_test::ScriptedLevelRun run(tag + "_" + std::to_string(c.level), 3, true);
    Play(run, c.level, 12, true, [] {});
    for (const char* worker : {"Hero", "Waiter", "Brother"}) {
        SCOPED_TRACE(worker);
        engine::GameObject* worn = Find(room + "/Staff/" + worker + "/image/figure/rig/Hat/" + hat);
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(worn->activeSelf(), c.worn);
    }
}

}  // namespace settingtest
