#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

THC_REGISTER_COMPONENT(Text)

namespace {

int HorizontalOf(TextAnchor a) {
    return static_cast<int>(a) % 3;  // 0 left, 1 centre, 2 right
}

int VerticalOf(TextAnchor a) {
    return static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
}

}  // namespace

TextRequest Text::RequestAt(int size, float pixelScale) const {
    TextRequest r;
    r.text = text;
    r.pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelScale)));
    r.bold = fontStyle == FontStyle::Bold;
    r.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap
                      ? std::max(1, static_cast<int>(std::floor(rect().width * pixelScale)))
                      : 0;
    r.align = HorizontalOf(alignment);
    r.lineSpacing = lineSpacing;
    return r;
}

float Text::preferredWidth() const {
    TextRequest r = RequestAt(fontSize, 1);
    r.wrapWidth = 0;
    return TextRasterizer::Measure(r).x;
}

float Text::preferredHeight() const {
    return TextRasterizer::Measure(RequestAt(fontSize, 1)).y;
}

int Text::FitSize(float pixelScale) const {
    if (!resizeTextForBestFit) return fontSize;
    Rect r = rect();
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    auto fits = [&](int size) {
        Vec2 m = TextRasterizer::Measure(RequestAt(size, pixelScale));
        return m.y <= r.height * pixelScale + 0.5f && m.x <= r.width * pixelScale + 0.5f;
    };
    // The largest size that fits; the smallest allowed when none does.
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

int Text::shownFontSize() const {
    return cache_.pixels ? cache_.shownSize : FitSize(1);
}

void Text::Draw(UiDrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    if (text.empty() || c.a <= 0) return;
    float pixelScale = std::max(ctx.pixelScale, 1e-3f);
    Rect r = rect();
    TextRequest base = RequestAt(fontSize, pixelScale);
    bool stale = !cache_.pixels || !(cache_.request == base) || cache_.fit != resizeTextForBestFit ||
                 cache_.rectSize != Vec2{r.width, r.height} ||
                 cache_.fitRange != Vec2(resizeTextMinSize, resizeTextMaxSize);
    if (stale) {
        cache_.request = base;
        cache_.fit = resizeTextForBestFit;
        cache_.rectSize = {r.width, r.height};
        cache_.fitRange = Vec2(resizeTextMinSize, resizeTextMaxSize);
        cache_.shownSize = FitSize(pixelScale);
        if (!cache_.pixels) cache_.pixels = Bitmap::Create(1, 1);
        TextRasterizer::Render(RequestAt(cache_.shownSize, pixelScale), *cache_.pixels);
    }
    const Bitmap& px = *cache_.pixels;
    // The block in rect space, placed by the anchor.
    float w = px.width() / pixelScale, h = px.height() / pixelScale;
    int hz = HorizontalOf(alignment), vt = VerticalOf(alignment);
    float x = hz == 0 ? r.x : hz == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
    float y = vt == 0 ? r.y + r.height - h : vt == 1 ? r.y + (r.height - h) / 2 : r.y;
    // Snap to whole target pixels so glyphs stay crisp.
    Vec2 tl = ctx.toPixels.Apply({x, y + h});
    Vec2 snap{std::round(tl.x) - tl.x, std::round(tl.y) - tl.y};
    Vec2 corners[4] = {tl + snap, ctx.toPixels.Apply({x + w, y + h}) + snap,
                       ctx.toPixels.Apply({x + w, y}) + snap, ctx.toPixels.Apply({x, y}) + snap};
    ctx.list.Quad(&px, {0, 0, 1, 1}, corners, c);
}

}  // namespace engine
