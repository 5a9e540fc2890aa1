/*
 * Turns a sprite and its object's transform into one textured quad in the draw list. AddDrawing
 * maps the four corners from sprite space to target pixels, drops quads outside the target, and
 * only then asks the sprite for pixels, which may rasterise an SVG. AddSpriteQuad shares the
 * corner and pixel steps, but leaves the visibility test and the sort key to its caller.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

THC_REGISTER_COMPONENT(SpriteRenderer)

namespace {

// World y points up and target y down, so the y parts of both axes are negated; ToPixels does the
// same for the translation.
Affine2 WorldToPixels(const Mat4& m, const CameraView& view) {
    float k = view.pixelsPerUnit;
    Affine2 out;
    out.a = {m.m[0][0] * k, -m.m[0][1] * k};
    out.b = {m.m[1][0] * k, -m.m[1][1] * k};
    out.t = view.ToPixels(m.Translation());
    return out;
}

bool OutsideTarget(const Vec2 (&c)[4], const CameraView& view) {
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // Tests the bounding box, so a rotated quad near a target corner may be kept although none of
    // it shows.
    return maxX < 0 || maxY < 0 || minX > view.width || minY > view.height;
}

// The picture's corners in pixels, for its top-left, top-right, bottom-right
// and bottom-left. Flipping mirrors the picture about its pivot.
void SpriteCorners(const Sprite& sprite, const Affine2& toPixels, bool flipX, bool flipY, Vec2 (&out)[4]) {
    float ppu = sprite.pixelsPerUnit();
    Vec2 size = sprite.size() / ppu, pivot = sprite.pivot();
    // A 200x100 picture at 100 pixels per unit with pivot (0, 0) spans x 0 to 2; flipX makes that
    // 0 to -2, and the pivot stays put.
    float x0 = -pivot.x * size.x, x1 = x0 + size.x, y0 = -pivot.y * size.y, y1 = y0 + size.y;
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    out[0] = toPixels.Apply({x0, y1});
    out[1] = toPixels.Apply({x1, y1});
    out[2] = toPixels.Apply({x1, y0});
    out[3] = toPixels.Apply({x0, y0});
}

const Bitmap& PixelsOf(const Sprite& sprite, const Affine2& toPixels) {
    if (!sprite.isVector()) return sprite.PixelsFor(1);
    // Screen pixels per picture pixel, for rasterising vector pictures sharply.
    float scale = std::max(toPixels.a.Length(), toPixels.b.Length()) / sprite.pixelsPerUnit();
    // The longer axis decides: 200 target pixels per unit at 100 picture pixels per unit gives
    // scale 2.
    return sprite.PixelsFor(scale);
}

}  // namespace

void AddSpriteQuad(DrawList& list, const Sprite& sprite, const Affine2& toPixels, Color color, bool flipX,
                   bool flipY, uint64_t key) {
    Vec2 corners[4];
    SpriteCorners(sprite, toPixels, flipX, flipY, corners);
    list.Quad(&PixelsOf(sprite, toPixels), {0, 0, 1, 1}, corners, color, key);
}

void SpriteRenderer::AddDrawing(DrawList& list, const CameraView& view) {
    if (!sprite || color.a <= 0) return;
    Affine2 toPixels = WorldToPixels(transform().localToWorld(), view);
    Vec2 corners[4];
    SpriteCorners(*sprite, toPixels, flipX, flipY, corners);
    if (OutsideTarget(corners, view)) return;
    list.Quad(&PixelsOf(*sprite, toPixels), {0, 0, 1, 1}, corners, color, SortKey());
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    Vec3 p = transform().position(), s = transform().lossyScale();
    Vec2 size = sprite->size() / sprite->pixelsPerUnit(), pivot = sprite->pivot();
    float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

}  // namespace engine
