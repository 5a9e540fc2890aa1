// A whole test level run headless: loading, the clock, closing and completion.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/level/LevelController.h"
#include "game/shell/GameInitializer.h"

namespace {

void BM_LevelTestToCompletion(benchmark::State& state) {
    // The process id keeps simultaneous runs in separate folders. All iterations share this one,
    // and it is removed after the last.
    const auto data =
        std::filesystem::temp_directory_path() / ("thc_bench_level_" + std::to_string(::getpid()));
    for (auto _ : state) {
        engine::EngineOptions o;
        o.dataDir = data;
        o.assetsDir = THC_ASSETS_DIR;
        // Built inside the loop, so each iteration also pays for starting the engine and tearing
        // it down.
        engine::Engine engine(o);
        game::GameInitializer::OnBeforeSceneLoadRuntimeMethod();
        // The outcome is static and outlives the engine; left set, it would satisfy stopWhen with
        // the previous iteration's result.
        game::LevelController::LastOutcome.reset();
        engine::RunOptions ro;
        ro.maxSeconds = 400;
        ro.stopWhen = [] { return game::LevelController::LastOutcome.has_value(); };
        auto result = engine::RunHeadless(engine, "level_test", ro);
        // A run that ends without an outcome, for instance at the maxSeconds limit, is reported as
        // an error instead of a time.
        if (!game::LevelController::LastOutcome) state.SkipWithError("the level did not complete");
        state.counters["frames"] = static_cast<double>(result.frames);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LevelTestToCompletion)->Unit(benchmark::kMillisecond);

}  // namespace
