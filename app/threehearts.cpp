// threehearts: the game. Opens the main menu (or the chosen scene, or with
// --level N level N through the loading scene, as the map would), or with
// --headless draws offscreen, for a fixed time, into an optional screenshot.
#include <charconv>
#include <iostream>
#include <string>

#include "engine/platform/sdlApp.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameController.h"
#include "game/shell/GameInitializer.h"
#include "game/shell/SceneManager.h"

namespace {

// Takes "--level N" out of the arguments; 0 when it is not there, -1 when N is
// not a level number.
int TakeLevel(int& argc, char** argv) {
    int level = 0, kept = argc > 0 ? 1 : 0;
    for (int i = kept; i < argc; ++i) {
        if (std::string(argv[i]) != "--level") {
            argv[kept++] = argv[i];
            continue;
        }
        const std::string text = i + 1 < argc ? argv[++i] : "";
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
        if (ec != std::errc() || end != text.data() + text.size() || level <= 0) level = -1;
    }
    argc = kept;
    return level;
}

}  // namespace

int main(int argc, char** argv) {
    engine::AppOptions options;
    options.scene = "MainMenuScene";
    std::string error;
    bool help = false;
    const int level = TakeLevel(argc, argv);
    if (level < 0) error = "--level needs a level number, for example --level 3";
    const bool buildOptionsOk = error.empty() && game::BuildOverrides::TakeFromArgs(argc, argv, error);
    if (!buildOptionsOk || !engine::ParseAppOptions(argc, argv, options, error, help) || help) {
        if (!error.empty()) std::cerr << "threehearts: " << error << "\n";
        std::cerr << "usage: threehearts [--scene NAME|MapScene | --level N] [--seconds T] [--seed S] "
                     "[--data-dir D]\n"
                     "                   [--size WxH] [--fullscreen] [--headless] [--screenshot FILE.png]\n"
                  << "                   " << game::BuildOverrides::Usage() << "\n";
        return help && error.empty() ? 0 : 2;
    }
    // A level goes through the scene changer from an empty start, so that it
    // comes up behind the loading scene exactly as when it is chosen on the map.
    if (level > 0) options.scene = "empty";
    // "MapScene" is the main menu opened on its map, as after a level.
    if (options.scene == "MapScene") {
        options.scene = "MainMenuScene";
        game::GameController::CurrentMenuNumber = 1;
    }
    const std::string scene = options.scene;
    options.beforeFirstScene = [level, scene] {
        game::GameInitializer::OnBeforeSceneLoadRuntimeMethod();
        if (level > 0 && game::SceneManager::Instance) {
            game::SceneManager::Instance->MoveToScene("level_" + std::to_string(level), false);
        } else if (game::SceneManager::IsLevelScene(scene)) {
            // A level scene opened by name still shows its own number.
            const int n = game::SceneManager::LevelNumberIn(scene, scene.find('_') + 1);
            if (n > 0) game::GameController::CurrentLevelNumber = n;
        }
    };
    return engine::RunApp(options);
}
