#pragma once
// Drawing without a display, for headless runs that want pictures: frames are
// drawn into an offscreen surface of the screen's size only when a
// screenshot is due (or every frame when asked), so headless runs stay fast.
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/sdlOffscreen.h"

namespace engine {

class OffscreenRenderModule : public EngineModule {
  public:
    explicit OffscreenRenderModule(bool drawEveryFrame = false);
    // The next render phase draws the frame and writes it as a PNG.
    void RequestScreenshot(const std::filesystem::path& file) { screenshot_ = file; }
    // The outcome of the last screenshot: empty when it was written.
    const std::string& lastError() const { return lastError_; }
    bool screenshotPending() const { return !screenshot_.empty(); }
    // The last frame drawn.
    const Bitmap& lastFrame() const { return frame_; }
    const FrameStats& stats() const { return renderer_.stats(); }

    void OnRender() override;

  private:
    bool everyFrame_;
    OffscreenTarget target_;
    FrameRenderer renderer_;
    Bitmap frame_{1, 1};
    std::filesystem::path screenshot_;
    std::string lastError_;
};

}  // namespace engine
