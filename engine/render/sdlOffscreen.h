#pragma once
// Drawing with no display: SDL's software renderer on a memory surface. Tests,
// headless screenshots and render textures use it.
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/sdlDrawDevice.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when the surface or its renderer could not be made.
    bool ok() const { return device_ != nullptr; }
    // Changes the size (the drawing is lost).
    void Resize(int width, int height);
    int width() const;
    int height() const;
    SdlDrawDevice& device() { return *device_; }
    // The pixels drawn so far.
    void Read(Bitmap& out) const { device_->ReadPixels(out); }

  private:
    void Create(int width, int height);
    void Release();
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawDevice> device_;
};

}  // namespace engine
