#pragma once
// A picture that a camera draws into instead of the screen; its pixels can
// be shown by a sprite (Sprite::Create) or processed, as the blur does.
#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

class RenderTexture {
  public:
    RenderTexture(int width, int height) : pixels_(Bitmap::Create(width, height)) {}
    static std::shared_ptr<RenderTexture> Create(int width, int height) {
        return std::make_shared<RenderTexture>(width, height);
    }
    int width() const { return pixels_->width(); }
    int height() const { return pixels_->height(); }
    Bitmap& pixels() { return *pixels_; }
    const std::shared_ptr<Bitmap>& shared() const { return pixels_; }

  private:
    std::shared_ptr<Bitmap> pixels_;
};

}  // namespace engine
