/*
 * Takes the options to an exit status: builds the engine, then hands it to a headless run or to a
 * window loop. Headless, a helper steps the engine while hooks count frames to ask for each
 * picture in the right one. In the window, the loop here measures real time and steps the engine
 * itself. Both paths add their render module before the first scene loads.
 */
#include "engine/platform/sdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "engine/audio/AudioBackend.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/WindowTimings.h"
#include "engine/platform/sdlUrlOpener.h"
#include "engine/platform/sdlWindow.h"
#include "engine/render/OffscreenRenderModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

int RunHeadlessApp(Engine& engine, const AppOptions& o) {
    auto offscreen = std::make_shared<OffscreenRenderModule>();
    engine.AddModule(offscreen);
    RunOptions ro;
    ro.seed = o.seed;
    ro.maxSeconds = o.seconds >= 0 ? o.seconds : 2;
    // Each picture is drawn in the frame that ends at its second.
    std::vector<std::pair<int64_t, std::string>> shots;
    // Rounds to the nearest frame boundary and takes the frame that ends there, counted from 0.
    // With a step of 0.02, second 1 gives 50.5, cut to 50, less 1: frame 49. Second 0 would give
    // -1 and is raised to frame 0.
    auto frameEnding = [&ro](double seconds) {
        return std::max<int64_t>(0, static_cast<int64_t>(seconds / ro.step + 0.5) - 1);
    };
    for (const auto& [at, file] : o.screenshotsAt) shots.emplace_back(frameEnding(at), file);
    if (!o.screenshot.empty()) shots.emplace_back(frameEnding(ro.maxSeconds), o.screenshot);
    // The hook below looks only at the next shot in the list, so the list must be in frame order;
    // sorting also puts equal frames side by side for the check.
    std::stable_sort(shots.begin(), shots.end(), [](auto& a, auto& b) { return a.first < b.first; });
    if (!shots.empty()) offscreen->ExpectScreenshots();
    for (size_t i = 1; i < shots.size(); ++i)
        if (shots[i].first == shots[i - 1].first) {
            std::cerr << "threehearts: " << shots[i - 1].second << " and " << shots[i].second
                      << " would show the same frame\n";
            return 2;
        }
    int64_t frame = 0;
    size_t nextShot = 0;
    std::string shotError;
    ro.beforeFrame = [&] {
        if (nextShot < shots.size() && shots[nextShot].first == frame)
            offscreen->RequestScreenshot(shots[nextShot++].second);
        ++frame;
    };
    ro.afterFrame = [&] {
        if (shotError.empty() && !offscreen->lastError().empty()) shotError = offscreen->lastError();
    };
    // The caller gets the run with the hooks above already in place, so it can wrap them but must
    // still call them, or no picture is requested.
    if (o.driveHeadless && !o.driveHeadless(ro)) return 2;
    if (o.beforeFirstScene) o.beforeFirstScene();
    RunResult res = RunHeadless(engine, o.scene, ro);
    if (!res.ok) {
        std::cerr << "threehearts: " << res.error << "\n";
        return 1;
    }
    // A non-zero status from the caller wins over the screenshot check below.
    if (o.headlessEnded)
        if (const int code = o.headlessEnded(res)) return code;
    // Shots left in the list mean the run ended before their frames came.
    if (nextShot < shots.size() || offscreen->screenshotPending() || !shotError.empty()) {
        std::cerr << "threehearts: not every screenshot was written " << shotError << "\n";
        return 1;
    }
    return 0;
}

int RunWindowed(Engine& engine, const AppOptions& o) {
    WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullScreen = o.fullScreen;
    std::string error;
    auto window = SdlWindow::Open(wo, error);
    if (!window) {
        std::cerr << "threehearts: " << error << "\n";
        return 1;
    }
    auto module = std::make_shared<SdlWindowModule>(*window);
    engine.AddModule(module);
    App::SetUrlOpener([](const std::string& url) { OpenWithDesktop(url); });
    if (o.beforeFirstScene) o.beforeFirstScene();
    if (!engine.LoadSceneNow(o.scene)) {
        std::cerr << "threehearts: " << engine.lastLoadError() << "\n";
        return 1;
    }
    WindowTimings timings(o.printTimings ? &std::cout : nullptr);
    Uint64 freq = SDL_GetPerformanceFrequency(), last = SDL_GetPerformanceCounter();
    double played = 0;
    const bool fixed = o.fixedStep > 0;
    while (!App::quitRequested()) {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / static_cast<double>(freq);
        // With a step of 0.02 and a speed of 3, the loop waits until 0.02 real seconds have passed
        // since the last frame, then plays three steps, so dt becomes 0.06 game seconds.
        if (fixed) {
            // Wait out the rest of the frame's real time, then play its steps.
            const double wait = o.fixedStep - dt;
            if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
            now = SDL_GetPerformanceCounter();
            dt = o.fixedStep * std::max(1, o.speed);
        }
        // With a fixed step, now was read again after the wait, so the next frame does not count
        // that wait a second time.
        last = now;
        // The frame's time is added before it is played, so the last frame is known in advance and
        // its picture can be requested before it is drawn.
        bool final = o.seconds >= 0 && played + dt >= o.seconds;
        if (final && !o.screenshot.empty()) module->RequestScreenshot(o.screenshot);
        for (int k = fixed ? std::max(1, o.speed) : 1; k > 0 && !App::quitRequested(); --k) {
            if (o.beforeFrame) o.beforeFrame();
            timings.BeforeFrame(engine);
            engine.Step(fixed ? o.fixedStep : dt);
            timings.AfterFrame(engine);
            if (o.afterFrame) o.afterFrame();
        }
        played += dt;
        if (final) break;
    }
    if (!o.screenshot.empty() && !module->lastError().empty()) return 1;
    return 0;
}

}  // namespace

int RunApp(const AppOptions& o) {
    EngineOptions eo;
    eo.seed = o.seed;
    eo.dataDir = o.dataDir;
    Engine engine(eo);
    engine.AddModule(std::make_shared<EventSystem>());
    Screen::headless().SetSize(o.width, o.height);
    if (o.headless) {
        InstallHeadlessAudio(engine);
        return RunHeadlessApp(engine, o);
    }
    InstallSdlAudio(engine);  // falls back to silence without a device
    return RunWindowed(engine, o);
}

}  // namespace engine
