#include "engine/platform/sdlApp.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>

#include "engine/audio/AudioBackend.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/sdlUrlOpener.h"
#include "engine/platform/sdlWindow.h"
#include "engine/render/OffscreenRenderModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

bool ParseSize(const std::string& text, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &a, &x, &b, &extra) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (a < 16 || b < 16 || a > 16384 || b > 16384) return false;
    w = a;
    h = b;
    return true;
}

int RunHeadlessApp(Engine& engine, const AppOptions& o) {
    auto offscreen = std::make_shared<OffscreenRenderModule>();
    engine.AddModule(offscreen);
    RunOptions ro;
    ro.seed = o.seed;
    ro.maxSeconds = o.seconds >= 0 ? o.seconds : 2;
    int64_t lastFrame = static_cast<int64_t>(ro.maxSeconds / ro.step + 0.5) - 1, frame = 0;
    if (!o.screenshot.empty())
        ro.beforeFrame = [&] {
            if (frame++ == lastFrame) offscreen->RequestScreenshot(o.screenshot);
        };
    if (o.beforeFirstScene) o.beforeFirstScene();
    RunResult res = RunHeadless(engine, o.scene, ro);
    if (!res.ok) {
        std::cerr << "threehearts: " << res.error << "\n";
        return 1;
    }
    if (!o.screenshot.empty() && (offscreen->screenshotPending() || !offscreen->lastError().empty())) {
        std::cerr << "threehearts: no screenshot written " << offscreen->lastError() << "\n";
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
    Uint64 freq = SDL_GetPerformanceFrequency(), last = SDL_GetPerformanceCounter();
    double played = 0;
    while (!App::quitRequested()) {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / static_cast<double>(freq);
        last = now;
        bool final = o.seconds >= 0 && played + dt >= o.seconds;
        if (final && !o.screenshot.empty()) module->RequestScreenshot(o.screenshot);
        engine.Step(dt);
        played += dt;
        if (final) break;
    }
    if (!o.screenshot.empty() && !module->lastError().empty()) return 1;
    return 0;
}

}  // namespace

bool ParseAppOptions(int argc, char** argv, AppOptions& out, std::string& error, bool& help) {
    CommandLine cl(argc, argv, {"scene", "seconds", "seed", "data-dir", "size", "screenshot"},
                   {"headless", "fullscreen", "help"});
    help = cl.Has("help");
    if (!cl.ok()) {
        error = cl.error();
        return false;
    }
    out.scene = cl.Get("scene", out.scene);
    out.dataDir = cl.Get("data-dir");
    out.screenshot = cl.Get("screenshot");
    out.headless = cl.Has("headless");
    out.fullScreen = cl.Has("fullscreen");
    if (cl.Has("seconds")) {
        auto s = cl.GetNumber("seconds");
        if (!s || *s < 0) {
            error = "--seconds needs a number of seconds";
            return false;
        }
        out.seconds = *s;
    }
    if (cl.Has("seed")) {
        auto s = cl.GetNumber("seed");
        if (!s || *s < 0) {
            error = "--seed needs a whole number";
            return false;
        }
        out.seed = static_cast<uint64_t>(*s);
    }
    if (cl.Has("size") && !ParseSize(cl.Get("size"), out.width, out.height)) {
        error = "--size needs WIDTHxHEIGHT, for example 1280x720";
        return false;
    }
    return true;
}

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
