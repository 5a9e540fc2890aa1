// Cost of the profile store and the text lookups: saving and loading a
// player with a full game's progress (stars, marks, money and upgrades of 100
// levels at three difficulties, about 2,500 keys), reading a property, and
// building a text with its parameter.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "game/progress/ProfileManager.h"
#include "game/text/TextReplaceController.h"

namespace {

using game::DIFFICULTY_NAMES;
using game::ProfileManager;

// A run in a temporary data folder with a player whose progress is complete.
struct FullProfile {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("thc_bench_profiles_" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine;
    FullProfile() {
        engine::EngineOptions o;
        o.dataDir = dir;
        engine = std::make_unique<engine::Engine>(o);
        ProfileManager::InstansePlayerPrefs();
        ProfileManager::CreateInstance();
        ProfileManager::createProfile("Bench");
        for (auto d : {DIFFICULTY_NAMES::NORMAL, DIFFICULTY_NAMES::EASY, DIFFICULTY_NAMES::HARD}) {
            ProfileManager::SetCurrentProfileDifficulty(d);
            for (int level = 1; level <= 100; ++level)
                for (int star = 0; star < 4; ++star) {
                    ProfileManager::SetStarValue(star, level, 100);
                    ProfileManager::SetProperty(ProfileManager::GetStarName(star, level) + "_isShow", 1);
                }
            ProfileManager::SetProperty("UpgradeMoney", 1200);
            for (int u = 0; u < 30; ++u) ProfileManager::SetProperty("upgrade_" + std::to_string(u), 1);
        }
    }
    ~FullProfile() {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_SaveFullProfile(benchmark::State& state) {
    FullProfile p;
    for (auto _ : state) ProfileManager::SaveProfile();
    state.counters["keys"] = static_cast<double>(ProfileManager::CurrentProfile()->propertyDictionary.size());
}
BENCHMARK(BM_SaveFullProfile)->Unit(benchmark::kMillisecond);

void BM_LoadFullProfile(benchmark::State& state) {
    FullProfile p;
    ProfileManager::SaveProfile();
    for (auto _ : state) benchmark::DoNotOptimize(ProfileManager::loadProfile("Bench"));
}
BENCHMARK(BM_LoadFullProfile)->Unit(benchmark::kMillisecond);

void BM_GetStarOfFullProfile(benchmark::State& state) {
    FullProfile p;
    int level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProfileManager::GetStar(2, level));
        level = level % 100 + 1;
    }
}
BENCHMARK(BM_GetStarOfFullProfile);

void BM_LevelName(benchmark::State& state) {
    engine::Engine engine;
    game::TextReplaceController::FillDictionary("de");
    int level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::TextReplaceController::GetLevelName(level));
        level = level % 120 + 1;
    }
}
BENCHMARK(BM_LevelName);

}  // namespace
