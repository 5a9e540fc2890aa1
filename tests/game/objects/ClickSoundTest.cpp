// Clicks are heard: in a played level, every click on the coffee machine and
// on the table that the player makes plays the click effect's own sound.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/bot/BotPlayer.h"
#include "game/level/LevelController.h"
#include "game/shell/GameController.h"
#include "support/ScriptedLevelRun.h"

namespace {

// Looks the path up afresh under each root and returns the first match's source, or null while no
// root has it.
engine::AudioSource* ClickSound(const char* holder) {
    for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
        if (engine::GameObject* fx = root->Find(std::string(holder) + "/ClickFx"))
            return fx->GetComponent<engine::AudioSource>();
    return nullptr;
}

TEST(ClickSound, MachineAndPlaceClicksInALevelSound) {
    thc_test::ScriptedLevelRun run("click_sound", 1, true);
    game::GameController::CurrentLevelNumber = 1;
    game::BotPlayer bot(game::BotKind::Expert, 1);
    bool machineHeard = false, placeHeard = false, seen = false, soundedAtLoad = false;
    engine::RunOptions ro;
    ro.seed = 1;
    ro.maxSeconds = 200;
    // The bot acts before each frame, and stopWhen watches what its clicks set off.
    ro.beforeFrame = [&] { bot.BeforeFrame(); };
    ro.stopWhen = [&] {
        engine::AudioSource* machine = ClickSound("CoffeeMachine");
        engine::AudioSource* place = ClickSound("Places/Table1");
        // Frames in which either effect is missing are skipped, so the check at load waits for
        // both.
        if (!machine || !place) return false;
        // Nothing sounds before the player has clicked anything.
        if (!seen) soundedAtLoad = machine->isPlaying() || place->isPlaying();
        seen = true;
        // A sound plays for a few frames at most times of asking, so each flag keeps a true answer
        // once it has one.
        machineHeard = machineHeard || machine->isPlaying();
        placeHeard = placeHeard || place->isPlaying();
        // Stops once both were heard. Otherwise the level's outcome or the 200 second limit ends
        // the run.
        return (machineHeard && placeHeard) || game::LevelController::LastOutcome.has_value();
    };
    engine::RunResult res = engine::RunHeadless(run.engine(), "level_1", ro);
    ASSERT_TRUE(res.ok) << res.error;
    // This must come before the next check: had the sources never appeared, soundedAtLoad would
    // still be false and pass without proof.
    ASSERT_TRUE(seen) << "no click effect with a source on the machine and the table";
    EXPECT_FALSE(soundedAtLoad);
    EXPECT_TRUE(machineHeard);
    EXPECT_TRUE(placeHeard);
}

}  // namespace
