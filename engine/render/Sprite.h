#pragma once
// A picture asset: SVG, PNG or JPEG by path, named after its file without the
// extension. SVG pictures are rasterised for the size they are shown at, so
// they stay sharp when the window grows; raster pictures keep their pixels.
//
// An optional side file "NAME.EXT.meta" (JSON) sets
//   { "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [left, bottom, right, top] }
// with the border in picture pixels, for nine-sliced interface images.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite : public Asset {
  public:
    static std::vector<std::string> Extensions() { return {".svg", ".png", ".jpg", ".jpeg"}; }
    static std::shared_ptr<Sprite> LoadAsset(const std::filesystem::path& file, std::string& error);
    // A sprite over pixels made at run time (a blurred still, a render texture).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Bitmap> pixels, float pixelsPerUnit = 100,
                                          Vec2 pivot = {0.5f, 0.5f});

    // Size in picture pixels (an SVG's own width and height).
    Vec2 size() const { return size_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 pivot() const { return pivot_; }
    Border border() const { return border_; }
    bool isVector() const { return !svgText_.empty(); }

    // The pixels to draw the sprite at `scale` screen pixels per picture
    // pixel. Raster pictures always give their own pixels; SVG pictures give
    // a rasterisation at least that fine (kept until a finer one is needed),
    // except one of a single colour all over (a dimmer, a flat backdrop),
    // which looks the same stretched and keeps its own size.
    const Bitmap& PixelsFor(float scale) const;
    // Factor from picture pixels to the bitmap PixelsFor(scale) returns.
    float RasterScaleFor(float scale) const;

  private:
    void KeepRemakeable() const;

    Vec2 size_{};
    float pixelsPerUnit_ = 100;
    Vec2 pivot_{0.5f, 0.5f};
    Border border_;
    std::string svgText_;
    mutable std::shared_ptr<Bitmap> pixels_;
    mutable float rasterScale_ = 0;  // 0: an SVG not rasterised yet
    mutable bool oneColour_ = false;
};

}  // namespace engine
