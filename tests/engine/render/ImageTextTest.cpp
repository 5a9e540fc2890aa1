// Interface images (fills, slicing, aspect) and texts drawn offscreen.
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ScratchDir.h"

using namespace engine;
using namespace rendertest;

namespace {

class InterfaceDrawTest : public RenderFixture {
  protected:
    // A pixel-for-pixel overlay canvas with one full-size element.
    template <class T>
    T* MakeElement() {
        // A canvas without a parent is the root; the element made below becomes its child.
        auto* c = GameObject::Create("Canvas", nullptr, true);
        auto* canvas = c->AddComponent<Canvas>();
        canvas->uiScaleMode = ScaleMode::ConstantPixelSize;
        auto* e = GameObject::Create("Element", c, true);
        // Anchors at opposite corners with no size added make the element exactly as large as the
        // canvas, so probes can be given as screen positions.
        e->rectTransform()->SetAnchors({0, 0}, {1, 1});
        e->rectTransform()->SetSizeDelta({0, 0});
        return e->AddComponent<T>();
    }
    // The meaning of origin depends on the method: 0 is the left for Horizontal, but the bottom
    // for Vertical and Radial360. The sprite has no border, so the fill is a plain cut.
    Image* MakeImage(ImageFillMethod method, float amount, int origin = 0, bool clockwise = true) {
        auto* img = MakeElement<Image>();
        img->sprite = Solid(8, 8, kRed);
        img->type = ImageType::Filled;
        img->fillMethod = method;
        img->fillAmount = amount;
        img->fillOrigin = origin;
        img->fillClockwise = clockwise;
        return img;
    }
    // Whether the probe at a fraction of the screen is filled.
    bool Filled(float fx, float fy) const { return At(int(fx * kSize), int(fy * kSize)) == kRed; }
};

struct FillCase {
    ImageFillMethod method;
    float amount;
    int origin;
    bool clockwise;
    // Probes at the centres of the four quadrants: lower-left, lower-right,
    // upper-right, upper-left.
    bool ll, lr, ur, ul;
};

// The drawing fixture is not parameterised itself; WithParamInterface adds the GetParam that
// TEST_P needs.
class ImageFillTest : public InterfaceDrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FillsTheExpectedQuadrants) {
    const FillCase& c = GetParam();
    MakeImage(c.method, c.amount, c.origin, c.clockwise);
    Render();
    // Heights count from the bottom here, so 0.25 is the lower half.
    EXPECT_EQ(Filled(0.25f, 0.25f), c.ll);
    EXPECT_EQ(Filled(0.75f, 0.25f), c.lr);
    EXPECT_EQ(Filled(0.75f, 0.75f), c.ur);
    EXPECT_EQ(Filled(0.25f, 0.75f), c.ul);
}

using M = ImageFillMethod;
// The quadrant centres lie on the diagonals, 45 degrees away from the edges of a quarter, half or
// three-quarter fill, so no probe falls on a cut. For example, 0.75 from the bottom clockwise
// passes lower-left, upper-left and upper-right, and leaves lower-right empty.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(FillCase{M::Horizontal, 0.5f, 0, true, true, false, false, true},
                      FillCase{M::Horizontal, 0.5f, 1, true, false, true, true, false},
                      FillCase{M::Vertical, 0.5f, 0, true, true, true, false, false},
                      FillCase{M::Vertical, 0.5f, 1, true, false, false, true, true},
                      FillCase{M::Horizontal, 0, 0, true, false, false, false, false},
                      FillCase{M::Horizontal, 1.5f, 0, true, true, true, true, true},  // clamped
                      // Radial from the bottom, clockwise: left side first.
                      FillCase{M::Radial360, 0.25f, 0, true, true, false, false, false},
                      FillCase{M::Radial360, 0.5f, 0, true, true, false, false, true},
                      FillCase{M::Radial360, 0.75f, 0, true, true, false, true, true},
                      FillCase{M::Radial360, 0.25f, 0, false, false, true, false, false},
                      FillCase{M::Radial360, 0.25f, 2, true, false, false, true, false},  // from the top
                      FillCase{M::Radial360, 0.5f, 1, true, true, true, false, false},    // from the right
                      FillCase{M::Radial360, 1, 3, true, true, true, true, true}));

TEST_F(InterfaceDrawTest, RadialFillEdgeFollowsTheAmount) {
    // An eighth from the top clockwise covers the wedge right of the top
    // centre, not the one left of it.
    MakeImage(M::Radial360, 0.125f, 2);
    Render();
    // An eighth is 45 degrees. Seen from the centre, this probe is (0.1, 0.4) away, about 14
    // degrees clockwise from the top, and so inside. The next one is 14 degrees the other way, and
    // the last about 76 degrees clockwise, past the end of the fill.
    EXPECT_TRUE(Filled(0.6f, 0.9f));
    EXPECT_FALSE(Filled(0.4f, 0.9f));
    EXPECT_FALSE(Filled(0.9f, 0.6f));
}

TEST_F(InterfaceDrawTest, PreserveAspectKeepsThePictureShape) {
    auto* img = MakeElement<Image>();
    img->sprite = Solid(8, 4, kBlue);  // twice as wide as high
    img->preserveAspect = true;
    Render();
    EXPECT_EQ(At(32, 32), kBlue);
    // At full width the picture is 64 x 32 and centred, covering heights 16 to 48: 20 is inside,
    // 10 and 54 are outside.
    EXPECT_EQ(At(32, 20), kBlue);
    EXPECT_EQ(At(32, 10), kBlack);  // the band above and below stays empty
    EXPECT_EQ(At(32, 54), kBlack);
}

// A 12 x 12 picture: red border 4 pixels wide around blue, the border given
// by the picture's side file.
std::shared_ptr<Sprite> BorderedPanel(const std::filesystem::path& dir) {
    auto b = Bitmap::Create(12, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Leaves columns and rows 4 to 7 for the blue middle.
            bool edge = x < 4 || x >= 8 || y < 4 || y >= 8;
            uint8_t* p = b->At(x, y);
            p[0] = edge ? 255 : 0, p[1] = 0, p[2] = edge ? 0 : 255, p[3] = 255;
        }
    std::string error;
    EXPECT_TRUE(SavePng(*b, dir / "panel.png", error)) << error;
    // The unnamed stream is closed at the end of this statement, so the side file is complete on
    // disk before LoadAsset reads it.
    std::ofstream(dir / "panel.png.meta") << R"({"border": [4, 4, 4, 4], "pixelsPerUnit": 100})";
    auto sprite = Sprite::LoadAsset(dir / "panel.png", error);
    EXPECT_TRUE(sprite) << error;
    return sprite;
}

TEST_F(InterfaceDrawTest, SlicedImageKeepsItsBorders) {
    thc_test::ScratchDir scratch("sliced");
    const auto& dir = scratch.path();
    std::string error;
    auto sprite = BorderedPanel(dir);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->border().left, 4);
    auto* img = MakeElement<Image>();
    img->sprite = sprite;
    img->type = ImageType::Sliced;
    Render();
    EXPECT_EQ(At(1, 32), kRed);
    // Stretched whole, 12 pixels over 64 would widen the border to about 21 and make this pixel
    // red. Sliced, the border stays 4 wide and only the middle stretches.
    EXPECT_EQ(At(10, 32), kBlue);  // stretched whole, this would still be border
    EXPECT_EQ(At(32, 10), kBlue);
    EXPECT_EQ(At(62, 62), kRed);
    EXPECT_EQ(At(32, 62), kRed);

    // A border needs four numbers. The picture itself is copied from the good one, so the side
    // file alone can make the load fail.
    std::ofstream(dir / "bad.png.meta") << R"({"border": [4, 4]})";
    std::filesystem::copy_file(dir / "panel.png", dir / "bad.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_FALSE(Sprite::LoadAsset(dir / "bad.png", error));
    EXPECT_NE(error.find("border"), std::string::npos);
}

TEST_F(InterfaceDrawTest, ABorderedPictureFillsAsAShorterSlicedBar) {
    thc_test::ScratchDir scratch("sliced_fill");
    auto* img = MakeElement<Image>();
    img->sprite = BorderedPanel(scratch.path());
    ASSERT_TRUE(img->sprite);
    img->type = ImageType::Filled;
    img->fillMethod = ImageFillMethod::Horizontal;
    img->fillAmount = 0.5f;
    Render();
    EXPECT_EQ(At(1, 32), kRed);
    EXPECT_EQ(At(16, 32), kBlue);
    // Half of 64 gives a bar 32 wide whose right border takes columns 28 to 31. Cutting the
    // full-width picture instead would leave blue here, as its border would only start at column
    // 60.
    EXPECT_EQ(At(30, 32), kRed) << "the bar's end is its border, not its cut middle";
    // Past the end of the bar, where neither colour of the picture may show.
    EXPECT_NE(At(36, 32), kRed);
    EXPECT_NE(At(36, 32), kBlue);
}

TEST_F(InterfaceDrawTest, TextRendersEveryScript) {
    // The same word in Latin, Cyrillic and Hangul letters.
    for (const char* sample : {"Cafe", "Кафе", "카페"}) {
        SCOPED_TRACE(sample);
        TextRequest r;
        r.text = sample;
        r.pixelSize = 24;
        // The starting size does not matter: Render gives the bitmap the size of the text.
        Bitmap out(1, 1);
        TextRasterizer::Render(r, out);
        int inked = 0;
        // Ink is counted by alpha, ignoring pixels that are only faintly covered at the edges of
        // letters.
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) inked += out.At(x, y)[3] > 128;
        EXPECT_GT(out.width(), 20);
        EXPECT_GT(inked, 40);
    }
}

TEST_F(InterfaceDrawTest, HangulDrawsWithTheFallbackFont) {
    // The first font has no Hangul: drawn with it, every syllable would be
    // the same missing-glyph box. A size first used for Latin text must
    // still find the fallback when Hangul comes later.
    TextRequest r;
    r.pixelSize = 31;
    r.text = "Cafe";
    // The result is not needed. The call puts this size to use with Latin text before any Hangul
    // is drawn.
    TextRasterizer::Measure(r);
    auto draw = [&](const char* text) {
        r.text = text;
        Bitmap out(1, 1);
        TextRasterizer::Render(r, out);
        const auto bytes = static_cast<size_t>(out.width()) * static_cast<size_t>(out.height()) * 4;
        return std::vector<uint8_t>(out.data(), out.data() + bytes);
    };
    // Both words have two syllables, so missing-glyph boxes would give identical bytes. The single
    // syllables below are compared for the same reason.
    EXPECT_NE(draw("카페"), draw("하트"));
    EXPECT_NE(draw("가"), draw("나"));
}

TEST_F(InterfaceDrawTest, TextWrapsAndAligns) {
    TextRequest r;
    r.text = "three hearts cafe three hearts cafe";
    r.pixelSize = 16;
    Vec2 one = TextRasterizer::Measure(r);
    // Half the width of the single line forces at least one break. The height must then pass 1.8
    // lines rather than 2, which leaves room for line spacing.
    r.wrapWidth = static_cast<int>(one.x / 2);
    Vec2 wrapped = TextRasterizer::Measure(r);
    EXPECT_LE(wrapped.x, r.wrapWidth);
    EXPECT_GT(wrapped.y, one.y * 1.8f);
    r.text = "Кафе\n세 개의 하트";
    // A width of 0 turns wrapping off, so the extra height can come only from the line break in
    // the text.
    r.wrapWidth = 0;
    EXPECT_GT(TextRasterizer::Measure(r).y, one.y * 1.8f);  // a line break is a new line

    auto* t = MakeElement<Text>();
    t->text = "Hi";
    t->fontSize = 20;
    t->color = {0, 1, 0, 1};
    t->alignment = TextAnchor::LowerRight;
    Render();
    auto inkIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += (At(x, y) >> 16 & 0xff) > 128;
        return n;
    };
    // The box is half open and heights count from the bottom, so this is the lower-right quarter.
    // The text must leave ink here and none in the upper-left or lower-left.
    EXPECT_GT(inkIn(32, 0, 64, 32), 10);
    EXPECT_EQ(inkIn(0, 32, 64, 64), 0);
    EXPECT_EQ(inkIn(0, 0, 32, 32), 0);
}

TEST_F(InterfaceDrawTest, BestFitShrinksToTheRectangle) {
    auto* t = MakeElement<Text>();
    t->text = "A long line that cannot fit at forty";
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 4;
    t->resizeTextMaxSize = 40;
    Render();
    // The font size is chosen while drawing, so it may be read only after Render. It must fall
    // well below the maximum of 40 but never under the minimum of 4.
    EXPECT_LT(t->shownFontSize(), 10);
    EXPECT_GE(t->shownFontSize(), 4);
}

TEST_F(InterfaceDrawTest, BestFitShrinksALongWordRatherThanBreakingIt) {
    auto* t = MakeElement<Text>();
    t->text = "Einstellungen";
    // A narrow column as tall as the screen: the broken word would fit it.
    t->rectTransform()->SetAnchors({0, 0}, {0, 1});
    // Both anchors sit on the left edge, so the width is just these 50 pixels, while the height
    // follows the screen.
    t->rectTransform()->SetSizeDelta({50, 0});
    t->horizontalOverflow = HorizontalWrapMode::Wrap;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 4;
    t->resizeTextMaxSize = 40;
    Render();
    // Two lines of a broken word would fit the height at a larger size; one
    // whole word fits the width only at a smaller one.
    TextRequest word;
    word.text = t->text;
    // Checked from both sides: the word fits at the chosen size and no longer fits one size up, so
    // the size is the largest possible. The half pixel allows for rounding.
    word.pixelSize = t->shownFontSize();
    EXPECT_LE(TextRasterizer::Measure(word).x, t->rectTransform()->rect().width + 0.5f);
    word.pixelSize = t->shownFontSize() + 1;
    EXPECT_GT(TextRasterizer::Measure(word).x, t->rectTransform()->rect().width + 0.5f);
}

struct ScaleCase {
    int width, height;
    float match;
    float factor;
};

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, FollowsTheWindowLikeTheReference) {
    // This fixture does not derive from RenderFixture, so the test brings its own engine for the
    // objects it creates.
    Engine engine;
    auto* c = GameObject::Create("Canvas", nullptr, true)->AddComponent<Canvas>();
    c->referenceResolution = {1280, 720};
    c->matchWidthOrHeight = GetParam().match;
    EXPECT_NEAR(c->ScaleFactorFor(GetParam().width, GetParam().height), GetParam().factor, 1e-4f);
}

// At 2560 x 720 the width ratio is 2 and the height ratio 1. A match of 0 takes the width, 1 takes
// the height, and 0.5 gives their geometric mean, the square root of 2, not the average 1.5.
INSTANTIATE_TEST_SUITE_P(Sizes, CanvasScaleTest,
                         ::testing::Values(ScaleCase{1280, 720, 0.5f, 1}, ScaleCase{1920, 1080, 0.5f, 1.5f},
                                           ScaleCase{640, 360, 0, 0.5f}, ScaleCase{2560, 720, 0, 2},
                                           ScaleCase{2560, 720, 1, 1},
                                           ScaleCase{2560, 720, 0.5f, 1.41421356f}));

TEST_F(InterfaceDrawTest, CanvasOrderAndOverlayOverWorld) {
    MakeCamera();
    auto* world = GameObject::Create("World");
    world->AddComponent<SpriteRenderer>();
    auto makeCanvas = [](int order, uint32_t rgba, Vec2 size) {
        auto* c = GameObject::Create("Canvas", nullptr, true);
        auto* canvas = c->AddComponent<Canvas>();
        canvas->uiScaleMode = ScaleMode::ConstantPixelSize;
        canvas->sortingOrder = order;
        auto* e = GameObject::Create("Panel", c, true);
        // Only the size is set, and the panel sits centred: 20 wide covers columns 22 to 41, 40
        // wide covers 12 to 51.
        e->rectTransform()->SetSizeDelta(size);
        e->AddComponent<Image>()->color = {(rgba >> 24) / 255.f, ((rgba >> 16) & 0xff) / 255.f,
                                           ((rgba >> 8) & 0xff) / 255.f, 1};
        return canvas;
    };
    makeCanvas(5, kRed, {20, 20});
    makeCanvas(1, kBlue, {40, 40});  // made later, drawn earlier
    Render();
    // Both panels cover the centre, and the higher sortingOrder wins although its canvas was made
    // first.
    EXPECT_EQ(At(32, 32), kRed);
    // Column 47 is outside the red panel but inside the blue one.
    EXPECT_EQ(At(32 + 15, 32), kBlue);
    EXPECT_EQ(At(2, 2), kBlack);
}

}  // namespace
