#pragma once
// The game's main loop: a window (or, headless, an offscreen surface), the
// engine stepped by real time (or by a fixed step, headless), until the
// player quits or the asked time has run; optionally a PNG of the last frame.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/HeadlessRunner.h"

namespace engine {

struct AppOptions {
    std::string scene = "demo";
    double seconds = -1;  // game seconds to run; -1: until quit
    uint64_t seed = 1;
    std::string dataDir;
    int width = 1280, height = 720;
    bool fullScreen = false;
    bool headless = false;
    std::string screenshot;  // PNG of the last frame
    // Headless: PNGs of the frames that end at these seconds of the run.
    std::vector<std::pair<double, std::string>> screenshotsAt;
    // Runs once the engine and the screen are up, before the first scene loads.
    std::function<void()> beforeFirstScene;
    // Headless: adds the caller's hooks to the run (false: the run cannot
    // start, exit status 2), and hears how it ended (returns the exit status).
    std::function<bool(RunOptions&)> driveHeadless;
    std::function<int(const RunResult&)> headlessEnded;
    // In the window: above 0, every frame advances the game by this fixed
    // step (`speed` steps a frame, paced to real time), so that a driven run
    // plays frame for frame as headless; the hooks run around every step.
    double fixedStep = 0;
    int speed = 1;
    std::function<void()> beforeFrame, afterFrame;
    // In the window: the first frame's and every scene's opening times go
    // to stdout as well as to the log (WindowTimings.h).
    bool printTimings = false;
};

// Runs the game; the process's exit status.
int RunApp(const AppOptions& options);

}  // namespace engine
