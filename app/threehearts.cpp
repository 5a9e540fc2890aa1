// threehearts: the game. Opens the window on the chosen scene, or with
// --headless draws offscreen, for a fixed time, into an optional screenshot.
#include <iostream>

#include "engine/platform/sdlApp.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameInitializer.h"

int main(int argc, char** argv) {
    engine::AppOptions options;
    std::string error;
    bool help = false;
    const bool buildOptionsOk = game::BuildOverrides::TakeFromArgs(argc, argv, error);
    if (!buildOptionsOk || !engine::ParseAppOptions(argc, argv, options, error, help) || help) {
        if (!error.empty()) std::cerr << "threehearts: " << error << "\n";
        std::cerr
            << "usage: threehearts [--scene NAME] [--seconds T] [--seed S] [--data-dir D] [--size WxH]\n"
               "                   [--fullscreen] [--headless] [--screenshot FILE.png]\n"
            << "                   " << game::BuildOverrides::Usage() << "\n";
        return help && error.empty() ? 0 : 2;
    }
    options.beforeFirstScene = [] { game::GameInitializer::OnBeforeSceneLoadRuntimeMethod(); };
    return engine::RunApp(options);
}
