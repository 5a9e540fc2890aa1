#pragma once
// A headless engine set up the way thc-sim sets one up for a scripted level
// run: a data folder of its own, a 1280×720 screen, the game's start-up, and
// (when asked) shops that close by their play button. No level has completed
// yet when it is made.
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "game/bot/ScriptedRun.h"
#include "game/level/LevelController.h"
#include "support/ScratchDir.h"

namespace thc_test {

class ScriptedLevelRun {
  public:
    ScriptedLevelRun(const std::string& tag, uint64_t seed, bool closeShops)
        : data_(tag), engine_(EngineIn(data_, seed)) {
        engine::Screen::headless().SetSize(1280, 720);
        game::PrepareScriptedRun(engine_, closeShops);
        game::LevelController::LastOutcome.reset();
    }

    engine::Engine& engine() { return engine_; }

  private:
    ScratchDir data_;  // outlives the engine, which may save into it as it goes
    engine::Engine engine_;
};

}  // namespace thc_test
