// Scene and prefab files: the loader refuses a bad file with a message and
// never crashes, hangs or runs away with memory, whatever the bytes.

#include "FuzzSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"

namespace {
// Lives until the process ends and is never destroyed: the engine's
// teardown would run after the statics it uses are gone.
engine::Engine* engineRun = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    thc_fuzz::Quiet();
    engineRun = new engine::Engine(thc_fuzz::Options());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = thc_fuzz::WriteScratch("fuzz.json", thc_fuzz::Bytes(data, size));
    std::string error;
    {
        engine::Scene scene("fuzz");
        engine::SceneLoader::LoadScene(file, scene, error);
    }
    engine::SceneLoader::LoadPrefabTree(file, error);
    return 0;
}
