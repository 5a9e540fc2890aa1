#include "engine/render/sdlOffscreen.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
    Create(width, height);
}

OffscreenTarget::~OffscreenTarget() {
    Release();
}

void OffscreenTarget::Create(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                              SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("offscreen drawing is not available: ") + SDL_GetError());
        return;
    }
    device_ = std::make_unique<SdlDrawDevice>(renderer_);
}

void OffscreenTarget::Release() {
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void OffscreenTarget::Resize(int width, int height) {
    if (surface_ && surface_->w == width && surface_->h == height) return;
    Release();
    Create(width, height);
}

int OffscreenTarget::width() const {
    return surface_ ? surface_->w : 0;
}

int OffscreenTarget::height() const {
    return surface_ ? surface_->h : 0;
}

void RenderCameraToTexture(const Camera& camera, RenderTexture& target) {
    // A surface of its own for each drawing, let go with its textures once
    // read: kept, it would hold a second copy of every picture ever drawn
    // into a render texture (a level's blurred still is drawn from all of
    // the level's pictures) for the rest of the run.
    OffscreenTarget offscreen(target.width(), target.height());
    if (!offscreen.ok()) return;
    offscreen.device().UseSmallAtlasPages();
    offscreen.device().UseTexturesOnce();
    FrameRenderer frame;
    frame.DrawCamera(offscreen.device(), camera, true);
    offscreen.Read(target.pixels());
}

}  // namespace engine
