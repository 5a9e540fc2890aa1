// threehearts: the game. Opens the window on the chosen scene, or with
// --headless draws offscreen, for a fixed time, into an optional screenshot.
#include <iostream>

#include "engine/platform/sdlApp.h"

int main(int argc, char** argv) {
    engine::AppOptions options;
    std::string error;
    bool help = false;
    if (!engine::ParseAppOptions(argc, argv, options, error, help) || help) {
        if (!error.empty()) std::cerr << "threehearts: " << error << "\n";
        std::cerr
            << "usage: threehearts [--scene NAME] [--seconds T] [--seed S] [--data-dir D] [--size WxH]\n"
               "                   [--fullscreen] [--headless] [--screenshot FILE.png]\n";
        return help && error.empty() ? 0 : 2;
    }
    return engine::RunApp(options);
}
