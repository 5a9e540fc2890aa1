// A level file loaded the way the game loads one and played headless for a
// few seconds: components wake, start and update on whatever the file holds.
#include "FuzzSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Screen.h"
#include "game/bot/ScriptedRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    thc_fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = thc_fuzz::WriteScratch("level.json", thc_fuzz::Bytes(data, size));
    engine::Engine engine(thc_fuzz::Options());
    engine::Screen::headless().SetSize(1280, 720);
    game::PrepareScriptedRun(engine, true);
    engine::SceneManager::RegisterBuilder("fuzz_level", [file](engine::Scene& scene) {
        std::string error;
        engine::SceneLoader::LoadScene(file, scene, error);
    });
    engine::RunOptions run;
    run.step = 1.0 / 30;
    run.maxSeconds = 3;
    engine::RunHeadless(engine, "fuzz_level", run);
    return 0;
}
