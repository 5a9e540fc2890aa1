/*
 * Draws a frame into an offscreen target when one is wanted, reads its pixels back and saves them
 * if a screenshot is pending.
 */
#include "engine/render/OffscreenRenderModule.h"

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"

namespace engine {

OffscreenRenderModule::OffscreenRenderModule(bool drawEveryFrame)
    : everyFrame_(drawEveryFrame), target_(Screen::width(), Screen::height()) {}

void OffscreenRenderModule::OnRender() {
    if (!everyFrame_ && screenshot_.empty()) return;
    // The screen may have changed size since the last drawn frame.
    target_.Resize(Screen::width(), Screen::height());
    if (!target_.ok()) {
        lastError_ = "offscreen drawing is not available";
        // The request is dropped rather than retried each frame; lastError_ keeps the reason.
        screenshot_.clear();
        return;
    }
    renderer_.DrawFrame(target_.device());
    target_.Read(frame_);
    if (screenshot_.empty()) return;
    lastError_.clear();
    if (!SavePng(frame_, screenshot_, lastError_)) Log::Error("screenshot: " + lastError_);
    screenshot_.clear();
}

}  // namespace engine
