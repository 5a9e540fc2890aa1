/*
 * Draws a string as a single textured quad and rasterizes it again only when something it was made
 * from has changed. RequestAt turns the fields into a request for a given size and pixel scale;
 * measuring, best fit and drawing all start from it, so they wrap by the same rule. Draw checks
 * the cache, refits and renders when it is stale, then places the quad by the anchor.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

THC_REGISTER_COMPONENT(Text)

namespace {

int HorizontalOf(TextAnchor a) {
    // Both helpers rely on TextAnchor listing three rows of three: MiddleRight is 5, so 5 % 3 = 2
    // is right and 5 / 3 = 1 is middle.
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
    // A width of 0 stands for no wrapping, so a wrapped text in a very narrow rectangle asks for
    // at least 1.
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
    // Wrapped text breaks a word between characters only when the word alone
    // is wider than the line; best fit takes a smaller size first, so
    // "Einstellungen" shrinks instead of losing its last letters to a new line.
    std::vector<std::string> words;
    if (horizontalOverflow == HorizontalWrapMode::Wrap) {
        size_t start = 0;
        while (start < text.size()) {
            // After the last word the search finds nothing and min turns that into the text's
            // length, which ends the loop. Repeated blanks give end == start and add no word.
            const size_t end = std::min(text.find_first_of(" \n", start), text.size());
            if (end > start) words.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    auto fits = [&](int size) {
        TextRequest request = RequestAt(size, pixelScale);
        Vec2 m = TextRasterizer::Measure(request);
        // Measurements are in pixels, so the rectangle is scaled to match, with half a pixel of
        // slack.
        if (m.y > r.height * pixelScale + 0.5f || m.x > r.width * pixelScale + 0.5f) return false;
        request.wrapWidth = 0;
        for (const std::string& word : words) {
            request.text = word;
            if (TextRasterizer::Measure(request).x > r.width * pixelScale + 0.5f) return false;
        }
        return true;
    };
    // The largest size that fits; the smallest allowed when none does.
    while (lo < hi) {
        // Rounds up so the search ends: with lo 10 and hi 11, rounding down would try 10 forever.
        // The lowest size is returned untested when nothing larger fits.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

int Text::shownFontSize() const {
    // Before the first drawing the size is worked out at scale 1; afterwards it is the size last
    // rendered.
    return cache_.pixels ? cache_.shownSize : FitSize(1);
}

void Text::Draw(UiDrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    if (text.empty() || c.a <= 0) return;
    float pixelScale = std::max(ctx.pixelScale, 1e-3f);
    Rect r = rect();
    TextRequest base = RequestAt(fontSize, pixelScale);
    // The key holds the request at fontSize, so checking it needs no fitting. The rectangle is
    // compared separately, because the request carries no height.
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
    // A block 30 wide centred in a rectangle 100 wide starts 35 from its left edge.
    float x = hz == 0 ? r.x : hz == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
    float y = vt == 0 ? r.y + r.height - h : vt == 1 ? r.y + (r.height - h) / 2 : r.y;
    // Snap to whole target pixels so glyphs stay crisp.
    Vec2 tl = ctx.toPixels.Apply({x, y + h});
    // One shift, taken from the top left corner, moves all four corners, so the block keeps its
    // shape.
    Vec2 snap{std::round(tl.x) - tl.x, std::round(tl.y) - tl.y};
    Vec2 corners[4] = {tl + snap, ctx.toPixels.Apply({x + w, y + h}) + snap,
                       ctx.toPixels.Apply({x + w, y}) + snap, ctx.toPixels.Apply({x, y}) + snap};
    // Colour goes with the quad and is not part of the cache, so a tint or fade needs no new
    // rendering.
    ctx.list.Quad(&px, {0, 0, 1, 1}, corners, c);
}

}  // namespace engine
