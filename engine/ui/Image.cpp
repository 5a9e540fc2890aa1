#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

THC_REGISTER_COMPONENT(Image)

namespace {

// Interface units per picture pixel: a sprite of 100 pixels per unit shows
// one canvas unit per picture pixel.
float UnitsPerPixel(const Sprite& s) {
    return 100.f / s.pixelsPerUnit();
}

struct Quad {
    Rect local;   // rect space
    Rect source;  // 0..1 of the picture, top-left origin
};

void Emit(UiDrawContext& ctx, const Bitmap* pixels, const Quad& q, Color color) {
    const Affine2& m = ctx.toPixels;
    Vec2 corners[4] = {m.Apply({q.local.x, q.local.y + q.local.height}),
                       m.Apply({q.local.x + q.local.width, q.local.y + q.local.height}),
                       m.Apply({q.local.x + q.local.width, q.local.y}), m.Apply({q.local.x, q.local.y})};
    ctx.list.Quad(pixels, q.source, corners, color);
}

// The picture nine-sliced by its border over r: the corners keep the
// picture's scale, the edges and the middle stretch.
void EmitSliced(UiDrawContext& ctx, const Bitmap* pixels, const Sprite& sprite, const Rect& r, Color c) {
    Border b = sprite.border();
    float k = UnitsPerPixel(sprite);
    float l = b.left * k, rt = b.right * k, bt = b.bottom * k, tp = b.top * k;
    // Borders larger than the rectangle shrink together.
    float sx = std::min(1.f, r.width / std::max(l + rt, 1e-6f));
    float sy = std::min(1.f, r.height / std::max(bt + tp, 1e-6f));
    l *= sx, rt *= sx, bt *= sy, tp *= sy;
    Vec2 size = sprite.size();
    float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
    float ys[4] = {r.y, r.y + bt, r.y + r.height - tp, r.y + r.height};
    float us[4] = {0, b.left / size.x, 1 - b.right / size.x, 1};
    float vs[4] = {1, 1 - b.bottom / size.y, b.top / size.y, 0};  // picture rows from the top
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect local{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (local.width <= 0 || local.height <= 0) continue;
            Emit(ctx, pixels, {local, {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}}, c);
        }
}

// A point on the border of the square [-1, 1]^2 in the direction of angle
// (radians, counter-clockwise from +x).
Vec2 OnSquare(float angle) {
    Vec2 d{std::cos(angle), std::sin(angle)};
    return d / std::max(std::fabs(d.x), std::fabs(d.y));
}

}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    Vec2 size = sprite->size() * UnitsPerPixel(*sprite);
    rt->SetSizeWithCurrentAnchors(true, size.x);
    rt->SetSizeWithCurrentAnchors(false, size.y);
}

Rect Image::DrawnRect() const {
    Rect r = rect();
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->size().y <= 0 || r.height <= 0)
        return r;
    float spriteAspect = sprite->size().x / sprite->size().y, rectAspect = r.width / r.height;
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

void Image::Draw(UiDrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    if (c.a <= 0) return;
    Rect r = DrawnRect();
    if (r.width <= 0 || r.height <= 0) return;
    // A picture with a border (a bar with round ends) fills horizontally or
    // vertically as a shorter sliced bar, so its ends stay round at every
    // amount; other pictures are cut.
    const bool bordered = sprite && !sprite->border().IsZero();
    const bool slicedFill = type == Type::Filled && bordered && fillMethod != FillMethod::Radial360;
    const Bitmap* pixels = nullptr;
    if (sprite) {
        // Screen pixels per picture pixel, so vector pictures rasterise at
        // the size they are shown: sliced borders keep the picture's scale,
        // other types stretch it over the rectangle.
        float pixelScale = std::max(ctx.toPixels.a.Length(), ctx.toPixels.b.Length());
        Vec2 size = sprite->size();
        float stretch = type == Type::Sliced || slicedFill ? UnitsPerPixel(*sprite)
                                                           : std::max(r.width / size.x, r.height / size.y);
        pixels = &sprite->PixelsFor(pixelScale * stretch);
    }
    float amount = Clamp01(fillAmount);
    if (type == Type::Filled && amount <= 0) return;

    if ((type == Type::Sliced && bordered) || (slicedFill && amount >= 1)) {
        EmitSliced(ctx, pixels, *sprite, r, c);
        return;
    }

    if (type != Type::Filled || amount >= 1) {
        Emit(ctx, pixels, {r, {0, 0, 1, 1}}, c);
        return;
    }
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * amount;
        bool fromRight = fillOrigin == 1;
        Rect local{fromRight ? r.x + r.width - w : r.x, r.y, w, r.height};
        if (slicedFill)
            EmitSliced(ctx, pixels, *sprite, local, c);
        else
            Emit(ctx, pixels, {local, {fromRight ? 1 - amount : 0, 0, amount, 1}}, c);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        float h = r.height * amount;
        bool fromTop = fillOrigin == 1;
        Rect local{r.x, fromTop ? r.y + r.height - h : r.y, r.width, h};
        if (slicedFill)
            EmitSliced(ctx, pixels, *sprite, local, c);
        else
            Emit(ctx, pixels, {local, {0, fromTop ? 0 : 1 - amount, 1, amount}}, c);
        return;
    }

    // Radial over the full turn: a fan from the centre, in the square that
    // the rectangle stretches, from the origin side round by the amount.
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float sweep = amount * 2 * kPi * (fillClockwise ? -1.f : 1.f);
    std::vector<float> angles{start};
    // The square's corners lie at odd multiples of 45 degrees; the starts
    // never do.
    float step = kPi / 2;
    float first = fillClockwise ? std::floor((start - kPi / 4) / step) * step + kPi / 4
                                : std::ceil((start - kPi / 4) / step) * step + kPi / 4;
    for (float a = first;; a += fillClockwise ? -step : step) {
        if (fillClockwise ? a <= start + sweep : a >= start + sweep) break;
        angles.push_back(a);
    }
    angles.push_back(start + sweep);
    uint32_t rgba = c.ToRGBA8();
    Vec2 center = r.Center(), half{r.width / 2, r.height / 2};
    auto vertex = [&](Vec2 q) {
        Vec2 local{center.x + q.x * half.x, center.y + q.y * half.y};
        return DrawVertex{ctx.toPixels.Apply(local), {(q.x + 1) / 2, 1 - (q.y + 1) / 2}, rgba};
    };
    std::vector<DrawVertex> fan;
    fan.reserve(angles.size() * 3);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        fan.push_back(vertex({0, 0}));
        fan.push_back(vertex(OnSquare(angles[i])));
        fan.push_back(vertex(OnSquare(angles[i + 1])));
    }
    ctx.list.Mesh(pixels, fan.data(), static_cast<int>(fan.size()));
}

}  // namespace engine
