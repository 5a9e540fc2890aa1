#pragma once
// The game's window: resizable, vsync, full screen on and off, the monitor's
// modes, the mouse cursor; it serves Screen and Cursor while open. The
// module polls SDL's events into Input, turns a close into App::Quit, and
// draws and presents each frame.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/Cursor.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;

namespace engine {

class SdlDrawDevice;

struct WindowOptions {
    std::string title = "Three Hearts Cafe";
    int width = 1280, height = 720;
    bool fullScreen = false;
    bool vsync = true;
};

class SdlWindow : public ScreenBackend, public CursorBackend {
  public:
    ~SdlWindow() override;
    // Null with the reason when no window can be opened (no display).
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);

    int width() const override;
    int height() const override;
    bool fullScreen() const override;
    void SetFullScreen(bool full) override;
    void SetResolution(int width, int height, bool full) override;
    std::vector<Resolution> resolutions() const override;
    Resolution currentResolution() const override;
    float dpi() const override;

    void ShowCursor(const Sprite* sprite, Vec2 hotspot) override;
    void SetCursorVisible(bool visible) override;

    SDL_Window* window() const { return window_; }
    SdlDrawDevice& device() { return *device_; }
    // Window size in screen points (may differ from the drawing area's pixels).
    void PointSize(int& w, int& h) const;

  private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawDevice> device_;
    SDL_Cursor* cursor_ = nullptr;
};

class SdlWindowModule : public EngineModule {
  public:
    explicit SdlWindowModule(SdlWindow& window) : window_(window) {}
    void OnInput() override;
    void OnRender() override;
    bool ShowsFrames() const override { return true; }
    // The next frame is also written as a PNG, the same picture as shown.
    void RequestScreenshot(const std::filesystem::path& file) { screenshot_ = file; }
    bool screenshotPending() const { return !screenshot_.empty(); }
    const std::string& lastError() const { return lastError_; }

  private:
    SdlWindow& window_;
    FrameRenderer renderer_;
    std::vector<InputEvent> events_;
    std::filesystem::path screenshot_;
    std::string lastError_;
};

}  // namespace engine
