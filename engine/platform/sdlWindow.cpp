/*
 * Owns the SDL window with its renderer and drawing device, and serves as the backend for the
 * engine's screen and cursor. A module beside it does the work of each frame: input drains SDL's
 * queue and injects the translated events, and rendering draws, saves a requested screenshot and
 * presents. The window must have been opened successfully first, because the other methods use its
 * handles unchecked.
 */
#include "engine/platform/sdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/sdlInput.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdlDrawDevice.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Made only once the video subsystem is up, because the destructor shuts that down again. From
    // here on, an early return cleans up through the destructor, which checks each handle.
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, rflags);
    // Where no accelerated renderer can be made, SDL's software one still draws, without asking
    // for vsync.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    w->device_ = std::make_unique<SdlDrawDevice>(w->renderer_);
    // The window's pictures come from the disk cache once rasterised.
    PictureCache::UseFolder(PictureCache::DefaultFolder());
    SDL_StartTextInput();
    // The backends are set last, so the engine never reaches a window that is only half made.
    Screen::SetBackend(w.get());
    Cursor::SetBackend(w.get());
    return w;
}

// Undoes the setup in dependency order: the engine lets go of the window first, then the device
// goes before the renderer it draws with, and the renderer before its window.
SdlWindow::~SdlWindow() {
    Screen::SetBackend(nullptr);
    Cursor::SetBackend(nullptr);
    device_.reset();
    if (cursor_) SDL_FreeCursor(cursor_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::width() const {
    return device_->width();
}

int SdlWindow::height() const {
    return device_->height();
}

void SdlWindow::PointSize(int& w, int& h) const {
    SDL_GetWindowSize(window_, &w, &h);
}

// SDL's desktop full-screen flag includes this bit, so both kinds of full screen count.
bool SdlWindow::fullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::SetFullScreen(bool full) {
    if (full == fullScreen()) return;
    SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::SetResolution(int width, int height, bool full) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (full) {
        const Resolution desktop = currentResolution();
        if (desktop.width == width && desktop.height == height) {
            // The desktop's own mode: no mode switch, the window covers the monitor.
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        }
        // The monitor's mode nearest to the wish; the desktop mode if none.
        SDL_DisplayMode want{0, width, height, 0, nullptr}, got;
        // SDL gives a negative index when it cannot tell the display; the first display is used
        // then.
        int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
        // SDL considers only modes at least as large as the wish: 1300 by 700 can give 1366 by
        // 768, but not 1280 by 720.
        if (SDL_GetClosestDisplayMode(display, &want, &got)) SDL_SetWindowDisplayMode(window_, &got);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
        return;
    }
    // Full screen is left first, so that the size and place compared below are those of the plain
    // window.
    SDL_SetWindowFullscreen(window_, 0);
    // Under X, SDL waits up to a tenth of a second for the window manager to
    // carry out a new size or place, until the window has changed: asking
    // for the size or place it already has costs the whole wait. So only a
    // change is asked for.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w != width || h != height) SDL_SetWindowSize(window_, width, height);
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) != 0) {
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    // Centred by hand, because the result has to be compared with the present place. On a
    // 1920-wide monitor that starts at x 1920, a 1280-wide window goes to 1920 + 320 = 2240.
    const int x = bounds.x + (bounds.w - width) / 2, y = bounds.y + (bounds.h - height) / 2;
    int cx = 0, cy = 0;
    SDL_GetWindowPosition(window_, &cx, &cy);
    if (cx != x || cy != y) SDL_SetWindowPosition(window_, x, y);
}

std::vector<Resolution> SdlWindow::resolutions() const {
    std::vector<Resolution> out;
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        Resolution r{m.w, m.h, m.refresh_rate};
        // A monitor can list one size at several refresh rates; only the first listed is kept.
        if (std::none_of(out.begin(), out.end(),
                         [&](const Resolution& o) { return o.width == r.width && o.height == r.height; }))
            out.push_back(r);
    }
    std::sort(out.begin(), out.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    return out;
}

Resolution SdlWindow::currentResolution() const {
    SDL_DisplayMode m;
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    // Without a desktop mode to read, the drawing area's size at 60 Hz stands in.
    if (SDL_GetDesktopDisplayMode(display, &m) != 0) return {width(), height(), 60};
    return {m.w, m.h, m.refresh_rate};
}

float SdlWindow::dpi() const {
    float d = 0;
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    if (SDL_GetDisplayDPI(display, &d, nullptr, nullptr) != 0 || d <= 0) return 96;
    return d;
}

// A null sprite, or a picture SDL refuses, gives the system arrow.
void SdlWindow::ShowCursor(const Sprite* sprite, Vec2 hotspot) {
    SDL_Cursor* next = nullptr;
    if (sprite) {
        const Bitmap& px = sprite->PixelsFor(1);
        // The surface borrows the bitmap's pixels without copying them, so freeing it leaves them
        // with their owner.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(px.data()), px.width(), px.height(), 32, px.pitch(), SDL_PIXELFORMAT_RGBA32);
        if (s) {
            next = SDL_CreateColorCursor(s, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
            SDL_FreeSurface(s);
        }
        if (!next) Log::Warning(std::string("cursor picture refused: ") + SDL_GetError());
    }
    if (!next) next = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_SetCursor(next);
    // The old cursor is freed only after the new one is set, so the one in use is not pulled away.
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = next;
}

void SdlWindow::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// Sizes are read once before the loop, so all events of one call are scaled alike. A quit request
// does not end the loop; the events behind it are still delivered.
void SdlWindowModule::OnInput() {
    SDL_Event e;
    int pw = window_.width(), ph = window_.height(), ww = 0, wh = 0;
    window_.PointSize(ww, wh);
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            App::Quit();
            continue;
        }
        events_.clear();
        TranslateSdlEvent(e, ww, wh, pw, ph, events_);
        for (const InputEvent& ev : events_) {
            // The focus state is updated before the event is injected.
            if (ev.type == InputEvent::Type::Focus) App::SetFocused(ev.focused);
            Input::Inject(ev);
        }
    }
}

void SdlWindowModule::OnRender() {
    renderer_.DrawFrame(window_.device());
    // Pixels are read before presenting, since SDL does not keep the back buffer's contents
    // afterwards. The request is cleared even when saving fails, so each one is tried once, and
    // the last error belongs to the latest picture.
    if (!screenshot_.empty()) {
        Bitmap shot(1, 1);
        window_.device().ReadPixels(shot);
        lastError_.clear();
        if (!SavePng(shot, screenshot_, lastError_)) Log::Error("screenshot: " + lastError_);
        screenshot_.clear();
    }
    SDL_RenderPresent(SDL_GetRenderer(window_.window()));
}

}  // namespace engine
