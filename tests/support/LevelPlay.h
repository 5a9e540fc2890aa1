#pragma once
// Playing a shipped level headless as the map opens it, for the tests of a
// setting's levels: the object at a scene path, and a run of level_<n> with
// the attentive bot serving or not.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/bot/BotPlayer.h"
#include "game/level/LevelController.h"
#include "game/shell/GameController.h"
#include "support/ScriptedLevelRun.h"

namespace thc_test {

// The object at a scene path whose first name is a root object's.
inline engine::GameObject* FindInScene(const std::string& path) {
    const size_t slash = path.find('/');
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        if (root->name() == path.substr(0, slash)) return root->Find(path.substr(slash + 1));
    return nullptr;
}

// Runs level_<n> as the map opens it, with the expert bot serving or not, for
// the given seconds of game time (or to its end); `watch` looks on every frame.
template <class Watch>
void PlayLevel(ScriptedLevelRun& run, int level, double seconds, bool withBot, Watch watch) {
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

}  // namespace thc_test
