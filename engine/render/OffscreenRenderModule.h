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
    // Screenshots will be asked for in this run: what only a picture shows
    // (a panel's blurred background drawn when it opened) is drawn too.
    void ExpectScreenshots() { expectScreenshots_ = true; }
    // The outcome of the last screenshot: empty when it was written.
    const std::string& lastError() const { return lastError_; }
    bool screenshotPending() const { return !screenshot_.empty(); }
    // The last frame drawn.
    const Bitmap& lastFrame() const { return frame_; }
    const FrameStats& stats() const { return renderer_.stats(); }

    void OnRender() override;
    bool ShowsFrames() const override { return everyFrame_ || expectScreenshots_ || !screenshot_.empty(); }

  private:
    bool everyFrame_;
    bool expectScreenshots_ = false;
    OffscreenTarget target_;
    FrameRenderer renderer_;
    Bitmap frame_{1, 1};
    std::filesystem::path screenshot_;
    std::string lastError_;
};

}  // namespace engine
