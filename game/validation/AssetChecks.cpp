/*
 * Tests a file's level against assets outside it and appends an entry to the problem list for each
 * fault found. The task list and music checks work from the number in the file's name and pass
 * over files without one; the cartoon check goes by the controllers found, the name check by
 * folder and name. CheckSharedAssets takes no file: it walks the asset folders itself and covers
 * the configuration that the music check relies on.
 */
#include "game/validation/AssetChecks.h"

#include "engine/core/App.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "game/common/LevelNumbers.h"
#include "game/level/LevelController.h"
#include "game/progress/LevelTask.h"
#include "game/shell/GameController.h"
#include "game/sound/SoundManagerConfig.h"

namespace game::validation {
namespace {

const char* const kSoundConfig = "config/SoundManagerConfig";
const char* const kGameConfig = "config/GameControllerConfig";

// Gives a problem an object to point at; a numbered file without a controller gets null, which is
// reported with an empty path.
const engine::GameObject* ControllerObject(const DataFile& file) {
    auto controllers = file.All<LevelController>();
    return controllers.empty() ? nullptr : controllers.front()->gameObject();
}

}  // namespace

void CheckLevelTask(const DataFile& file, Problems& problems) {
    auto number = file.LevelNumber();
    if (!number) return;
    std::string error;
    // Loading the list rather than looking for its file also catches one that exists but is
    // refused, and supplies the message.
    if (!engine::Assets::Load<LevelTask>(LevelTask::PathOf(*number), error))
        file.Report(problems, ControllerObject(file), "LevelTask", error);
}

void CheckLevelMusic(const DataFile& file, Problems& problems) {
    auto number = file.LevelNumber();
    if (!number) return;
    std::string error;
    auto config = engine::Assets::Load<SoundManagerConfig>(kSoundConfig, error);
    if (!config) return;  // reported once by CheckSharedAssets
    const int setting = GameController::SettingIndex(*number);
    // Settings count from 0: with music for three, 0 to 2 pass and 3 is reported.
    if (setting < 0 || setting >= static_cast<int>(config->SettingSounds.size()))
        file.Report(problems, ControllerObject(file), "SoundManagerConfig.SettingSounds",
                    "level " + std::to_string(*number) + " plays the music of setting " +
                        std::to_string(setting) + ", but " + kSoundConfig + " has music for " +
                        std::to_string(config->SettingSounds.size()) + " settings");
}

void CheckNextScene(const DataFile& file, Problems& problems) {
    for (const LevelController* controller : file.All<LevelController>())
        if (!controller->AfterLevelCartoon.empty() &&
            !engine::SceneManager::Exists(controller->AfterLevelCartoon))
            file.Report(problems, controller->gameObject(), "LevelController.AfterLevelCartoon",
                        "no scene \"" + controller->AfterLevelCartoon + "\"");
}

void CheckSceneName(const DataFile& file, Problems& problems) {
    const std::filesystem::path path(file.name());
    const std::string stem = path.stem().string();
    // A level's scene is named after its number ("level_103" also for a card
    // game, which has no level controller).
    if (path.parent_path() != "scenes" || file.IsLevel() || LevelNumbers::NumberOfScene(stem) > 0) return;
    // Reached only by files directly in "scenes" that hold no level controller and carry no
    // positive level number.
    if (LevelNumbers::IsLevelScene(stem))
        file.Report(problems, nullptr, "",
                    "the scene is no level, but its name \"" + stem +
                        "\" contains \"evel\", which marks level scenes; rename it");
}

void CheckSharedAssets(Problems& problems) {
    // Existence is asked here because the folder walk below can only meet files that are there; a
    // configuration that exists but does not load is reported by that walk.
    for (const char* config : {kSoundConfig, kGameConfig})
        if (!engine::Assets::Exists(config, {".json"}))
            problems.push_back({config, "", "", "the game's configuration is missing"});
    // Every data asset under the folders the game reads them from, with what it names.
    namespace fs = std::filesystem;
    for (const char* folder : {"config", "LevelTask", "Awards"}) {
        const fs::path dir = engine::App::assetsPath() / folder;
        std::error_code ec;
        // A folder that is not there is skipped without a problem.
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
            if (entry.path().extension() != ".json") continue;
            std::string error;
            if (!engine::Assets::LoadData(entry.path(), nullptr, error))
                problems.push_back(FromLoaderMessage(engine::Assets::Relative(entry.path()), error));
        }
    }
}

}  // namespace game::validation
