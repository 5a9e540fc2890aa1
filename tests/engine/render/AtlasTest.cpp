// Small pictures share atlas pages: where they are placed, that drawing from
// a page looks the same as drawing from a texture of their own, and that
// draws hidden under opaque pictures are left out without changing a pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/CoverageGrid.h"
#include "engine/render/DrawList.h"

using namespace engine;
using namespace rendertest;

namespace {

struct Size {
    int w, h;
};

struct PlaceCase {
    const char* name;
    std::vector<Size> pictures;
    std::vector<int> pages;  // expected page of each picture, -1 when refused
};

class AtlasPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

bool Overlap(const AtlasPlace& a, Size sa, const AtlasPlace& b, Size sb, int pad) {
    if (a.page != b.page) return false;
    return a.x - pad < b.x + sb.w + pad && b.x - pad < a.x + sa.w + pad && a.y - pad < b.y + sb.h + pad &&
           b.y - pad < a.y + sa.h + pad;
}

TEST_P(AtlasPlaceTest, PlacesEachPictureWithItsPaddingOnAPage) {
    const PlaceCase& c = GetParam();
    constexpr int kPage = 64, kPad = 2;
    AtlasPages atlas(kPage, kPad);
    std::vector<AtlasPlace> placed;
    std::vector<Size> sizes;
    for (size_t i = 0; i < c.pictures.size(); ++i) {
        const Size s = c.pictures[i];
        auto place = atlas.Place(s.w, s.h);
        ASSERT_EQ(place ? place->page : -1, c.pages[i]) << "picture " << i;
        if (!place) continue;
        // Inside the page with the padding all round.
        EXPECT_GE(place->x, kPad);
        EXPECT_GE(place->y, kPad);
        EXPECT_LE(place->x + s.w + kPad, kPage);
        EXPECT_LE(place->y + s.h + kPad, kPage);
        for (size_t j = 0; j < placed.size(); ++j)
            EXPECT_FALSE(Overlap(*place, s, placed[j], sizes[j], kPad)) << i << " overlaps " << j;
        placed.push_back(*place);
        sizes.push_back(s);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasPlaceTest,
    ::testing::Values(
        PlaceCase{"fits", {{10, 10}, {20, 8}, {12, 30}, {5, 5}}, {0, 0, 0, 0}},
        // 28-pixel pictures (32 with padding) fill a row of two on each of
        // two shelves; the fifth goes to a second page.
        PlaceCase{"overflow", {{28, 28}, {28, 28}, {28, 28}, {28, 28}, {28, 28}}, {0, 0, 0, 0, 1}},
        // Exactly a page with its padding fits; a pixel more is refused and
        // drawn from a texture of its own.
        PlaceCase{"largest", {{60, 60}, {61, 10}, {10, 61}, {0, 5}}, {0, -1, -1, -1}},
        // Low pictures share a low shelf, which leaves room below it for a
        // picture exactly as high as the rest of the page, and no more.
        PlaceCase{"shelves", {{60, 30}, {16, 4}, {16, 4}, {16, 4}, {60, 18}, {4, 4}}, {0, 0, 0, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtlasPagesTest, APageIsReusedOnceItsPicturesAreLetGo) {
    AtlasPages atlas(64, 1);
    auto a = atlas.Place(62, 62);
    auto b = atlas.Place(30, 30);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->page, 1);
    atlas.Release(a->page);
    EXPECT_EQ(atlas.picturesOn(0), 0);
    auto c = atlas.Place(62, 62);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->page, 0);
    EXPECT_EQ(c->x, 1);
    EXPECT_EQ(atlas.pageCount(), 2);
}

TEST(CoverageGridTest, CoversExactlyTheBoxesGivenAndSeesBoxesOutsideAsCovered) {
    CoverageGrid grid;
    grid.Reset(150, 16);  // rows of three words
    EXPECT_FALSE(grid.Covered({0, 0, 1, 1}));
    EXPECT_TRUE(grid.Covered({160, 0, 170, 8}));  // wholly outside the target
    grid.Cover({2, 0, 14, 8});
    EXPECT_TRUE(grid.Covered({2, 0, 14, 8}));
    EXPECT_FALSE(grid.Covered({1, 0, 14, 8}));
    EXPECT_FALSE(grid.Covered({2, 0, 15, 8}));
    EXPECT_FALSE(grid.Covered({2, 0, 14, 9}));
    // Across word boundaries, and two boxes that cover one together.
    grid.Cover({60, 2, 130, 6});
    grid.Cover({130, 2, 200, 6});
    EXPECT_TRUE(grid.Covered({63, 3, 150, 5}));
    EXPECT_TRUE(grid.Covered({64, 2, 128, 6}));
    EXPECT_FALSE(grid.Covered({59, 3, 70, 5}));
    EXPECT_FALSE(grid.Covered({100, 1, 110, 3}));
    grid.Cover({-8, -8, 4, 20});  // reaches outside the target
    EXPECT_TRUE(grid.Covered({-3, -3, 4, 16}));
}

// Draw lists straight to the offscreen device.
class AtlasDrawTest : public RenderFixture {
  protected:
    void DrawQuads(const std::vector<std::pair<const Bitmap*, DrawCommand>>& quads) {
        DrawQuads(quads, target);
    }
    void DrawQuads(const std::vector<std::pair<const Bitmap*, DrawCommand>>& quads, OffscreenTarget& on) {
        DrawList list;
        for (const auto& [bitmap, c] : quads) {
            Color color{((c.rgba >> 24) & 0xff) / 255.f, ((c.rgba >> 16) & 0xff) / 255.f,
                        ((c.rgba >> 8) & 0xff) / 255.f, (c.rgba & 0xff) / 255.f};
            list.Quad(bitmap, c.source, c.corners, color);
        }
        on.device().Clear(Color::Black());
        on.device().Draw(list);
        on.Read(shot);
    }
    static DrawCommand At(float x, float y, float w, float h, uint32_t rgba = 0xffffffffu) {
        DrawCommand c;
        c.source = {0, 0, 1, 1};
        c.corners[0] = {x, y}, c.corners[1] = {x + w, y}, c.corners[2] = {x + w, y + h},
        c.corners[3] = {x, y + h};
        c.rgba = rgba;
        return c;
    }
    // Pixel at (x, y) from the top-left, as 0xRRGGBBAA.
    uint32_t Top(int x, int y) const {
        const uint8_t* p = shot.At(x, y);
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
};

std::shared_ptr<Bitmap> Filled(int w, int h, uint32_t rgba) {
    auto b = Bitmap::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = b->At(x, y);
            p[0] = rgba >> 24, p[1] = (rgba >> 16) & 0xff, p[2] = (rgba >> 8) & 0xff, p[3] = rgba & 0xff;
        }
    return b;
}

TEST_F(AtlasDrawTest, NeighboursOnAPageDoNotBleedIntoAScaledPicture) {
    auto red = Filled(8, 8, kRed), blue = Filled(8, 8, kBlue);
    // Both small: they share a page, side by side.
    DrawQuads({{blue.get(), At(0, 0, 8, 8)}, {red.get(), At(8.5f, 8.5f, 40.3f, 40.3f)}});
    EXPECT_EQ(target.device().atlasPageCount(), 1);
    EXPECT_EQ(Top(2, 2), kBlue);
    for (int y = 9; y < 48; ++y)
        for (int x = 9; x < 48; ++x) ASSERT_EQ(Top(x, y), kRed) << x << "," << y;
}

TEST_F(AtlasDrawTest, PicturesOnAPageKeepTheirTintFlipsAndPieces) {
    // Left half red, right half green.
    auto halves = Filled(8, 8, kRed);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) halves->At(x, y)[0] = 0, halves->At(x, y)[1] = 255;
    auto other = Filled(4, 4, kBlue);
    DrawCommand mirrored = At(20, 0, 8, 8);
    std::swap(mirrored.corners[0], mirrored.corners[1]);
    std::swap(mirrored.corners[2], mirrored.corners[3]);
    DrawCommand rightHalf = At(40, 0, 4, 8);
    rightHalf.source = {0.5f, 0, 0.5f, 1};
    DrawQuads({{other.get(), At(0, 20, 4, 4)},
               {halves.get(), At(0, 0, 8, 8, 0xffffff80u)},
               {halves.get(), mirrored},
               {halves.get(), rightHalf}});
    EXPECT_EQ(target.device().atlasPageCount(), 1);
    EXPECT_EQ(Top(1, 1), 0x800000ffu);  // half alpha over black
    EXPECT_EQ(Top(21, 1), kGreen);      // mirrored: green on the left
    EXPECT_EQ(Top(27, 1), kRed);
    EXPECT_EQ(Top(41, 1), kGreen);  // the right half alone
    EXPECT_EQ(Top(44, 1), kBlack);
    EXPECT_EQ(Top(1, 21), kBlue);
}

TEST_F(AtlasDrawTest, SmallPagesDrawWhatLargePagesDraw) {
    // Five pictures as large as a page takes, in gradients, so that any step
    // of placing or filtering shows: one large page holds them all, small
    // ones four each.
    std::vector<std::shared_ptr<Bitmap>> pictures;
    for (int i = 0; i < 5; ++i) {
        auto b = Filled(250, 204 - i, kRed);
        for (int y = 0; y < b->height(); ++y)
            for (int x = 0; x < b->width(); ++x)
                b->At(x, y)[1] = static_cast<uint8_t>(x + i * 40),
                         b->At(x, y)[3] = static_cast<uint8_t>(255 - y);
        pictures.push_back(b);
    }
    std::vector<std::pair<const Bitmap*, DrawCommand>> quads;
    for (int i = 0; i < 5; ++i) {
        DrawCommand c = At(3.5f + i * 11, 1.25f + i * 9, 23.3f, 17.9f, i == 2 ? 0xc0ffa0d0u : 0xffffffffu);
        if (i == 1) {  // mirrored
            std::swap(c.corners[0], c.corners[1]);
            std::swap(c.corners[2], c.corners[3]);
        }
        if (i == 3) c.source = {0.25f, 0.1f, 0.5f, 0.8f};  // a piece
        quads.push_back({pictures[static_cast<size_t>(i)].get(), c});
    }
    DrawQuads(quads);
    ASSERT_EQ(target.device().atlasPageCount(), 1);
    const Bitmap large = shot;
    OffscreenTarget small(kSize, kSize);
    small.device().UseSmallAtlasPages();
    DrawQuads(quads, small);
    EXPECT_EQ(small.device().atlasPageCount(), 2);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(std::memcmp(shot.At(x, y), large.At(x, y), 4), 0) << x << "," << y;
}

TEST_F(AtlasDrawTest, TexturesUsedOnceDrawWhatKeptTexturesDraw) {
    // Two large pictures (textures of their own), one drawn again after the
    // other, a small one on a page, and draws that opaque ones hide.
    auto wide = Filled(300, 20, kRed), tall = Filled(20, 300, kGreen), small = Filled(6, 6, kBlue);
    for (int x = 0; x < 300; ++x) wide->At(x, 5)[2] = static_cast<uint8_t>(x), tall->At(5, x)[3] = 128;
    const std::vector<std::pair<const Bitmap*, DrawCommand>> quads = {
        {small.get(), At(30, 30, 6, 6)},         {wide.get(), At(0, 0, 300, 20)},
        {tall.get(), At(10.5f, 4, 20, 70.3f)},   {small.get(), At(2, 40, 13.2f, 9.1f)},
        {wide.get(), At(-100.25f, 30, 300, 20)}, {tall.get(), At(40, -30, 20, 300, 0xffffff80u)}};
    DrawQuads(quads);
    const Bitmap kept = shot;
    OffscreenTarget once(kSize, kSize);
    once.device().UseTexturesOnce();
    DrawQuads(quads, once);
    EXPECT_EQ(once.device().textureCount(), 1u);  // the small picture's place on its page
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(std::memcmp(shot.At(x, y), kept.At(x, y), 4), 0) << x << "," << y;
    DrawQuads(quads, once);  // and again, uploaded anew
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(std::memcmp(shot.At(x, y), kept.At(x, y), 4), 0) << x << "," << y;
}

TEST_F(AtlasDrawTest, APictureThatChangesSizeIsDrawnFromItsNewPixels) {
    auto text = Filled(6, 6, kRed);
    DrawQuads({{text.get(), At(0, 0, 6, 6)}});
    EXPECT_EQ(Top(3, 3), kRed);
    text->TakePixels(std::move(*Filled(300, 10, kGreen)));  // larger than an atlas picture may be
    DrawQuads({{text.get(), At(0, 0, 30, 10)}});
    EXPECT_EQ(Top(3, 3), kGreen);
    EXPECT_EQ(Top(3, 12), kBlack);
    text->TakePixels(std::move(*Filled(6, 6, kBlue)));
    DrawQuads({{text.get(), At(0, 0, 6, 6)}});
    EXPECT_EQ(Top(3, 3), kBlue);
}

struct HiddenCase {
    const char* name;
    DrawCommand over;  // drawn above a 16 x 16 blue picture at (10, 10)
    bool hasMargin;    // the top picture's left columns are transparent
    int hidden;
    bool belowMargin = false;  // the lower picture's four left columns are transparent
};

class HiddenDrawTest : public AtlasDrawTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenDrawTest, LeavesOutOnlyWhatCannotShow) {
    const HiddenCase& c = GetParam();
    auto below = Filled(16, 16, kBlue);
    if (c.belowMargin)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 4; ++x) below->At(x, y)[3] = 0;
    auto top = Filled(24, 24, kRed);
    if (c.hasMargin)
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 6; ++x) top->At(x, y)[3] = 0;
    // Drawn both ways: as one list, and with the lower picture in a list of
    // its own so that nothing can hide it; the pixels must agree.
    DrawList separate;
    separate.Quad(below.get(), {0, 0, 1, 1}, At(10, 10, 16, 16).corners, Color::White());
    target.device().Clear(Color::Black());
    target.device().Draw(separate);
    separate.Clear();
    const DrawCommand& o = c.over;
    Color tint{1, 1, 1, (o.rgba & 0xff) / 255.f};
    separate.Quad(top.get(), o.source, o.corners, tint);
    target.device().Draw(separate);
    Bitmap expected(1, 1);
    target.Read(expected);
    DrawQuads({{below.get(), At(10, 10, 16, 16)}, {top.get(), o}});
    EXPECT_EQ(target.device().hiddenCount(), c.hidden);
    ASSERT_EQ(shot.width(), expected.width());
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ASSERT_EQ(std::memcmp(shot.At(x, y), expected.At(x, y), 4), 0) << x << "," << y;
}

DrawCommand Scaled(float x, float y, float size) {
    DrawCommand c;
    c.source = {0, 0, 1, 1};
    c.corners[0] = {x, y}, c.corners[1] = {x + size, y}, c.corners[2] = {x + size, y + size},
    c.corners[3] = {x, y + size};
    return c;
}

DrawCommand WithAlpha(DrawCommand c, uint32_t alpha) {
    c.rgba = 0xffffff00u | alpha;
    return c;
}

INSTANTIATE_TEST_SUITE_P(Cases, HiddenDrawTest,
                         ::testing::Values(HiddenCase{"covered", Scaled(6, 6, 24), false, 1},
                                           HiddenCase{"partly", Scaled(14, 6, 24), false, 0},
                                           // What is fully transparent needs no covering.
                                           HiddenCase{"lowerMargin", Scaled(14, 6, 24), false, 1, true},
                                           HiddenCase{"seeThroughTint", WithAlpha(Scaled(6, 6, 24), 0xfe),
                                                      false, 0},
                                           HiddenCase{"transparentMargin", Scaled(6, 6, 24), true, 0},
                                           // Scaled pictures filter their edges: they hide nothing.
                                           HiddenCase{"scaled", Scaled(4, 4, 28), false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Runs of quads as one geometry call each, as on a graphics device.
class GeometryRunTest : public AtlasDrawTest {
  protected:
    void SetUp() override {
        AtlasDrawTest::SetUp();
        target.device().SetGeometryRuns(true);
    }
};

TEST_F(GeometryRunTest, ARunEndsWhereTheTextureOrTheKindOfDrawChanges) {
    auto a = Filled(8, 8, kRed), b = Filled(8, 8, kBlue);
    auto large = Filled(300, 4, kGreen);  // a texture of its own
    const Vec2 triangle[3] = {{40, 40}, {60, 40}, {40, 60}};
    DrawList list;
    auto quad = [&](const Bitmap* bitmap, float x, float y) {
        list.Quad(bitmap, {0, 0, 1, 1}, At(x, y, 8, 8).corners, Color::White());
    };
    quad(a.get(), 0, 0);
    quad(b.get(), 10, 0);  // same page: one run with the first
    quad(a.get(), 20, 0);
    list.Quad(large.get(), {0, 0, 1, 1}, At(0, 10, 300, 4).corners, Color::White());  // texture change
    quad(a.get(), 0, 20);                                                             // and back
    list.Quad(nullptr, {}, At(0, 30, 8, 8).corners, Color{1, 1, 0, 1});               // an untextured fill
    quad(b.get(), 10, 30);
    DrawVertex v[3];
    for (int i = 0; i < 3; ++i) v[i] = {triangle[i], {0.5f, 0.5f}};
    list.Mesh(a.get(), v, 3);  // a mesh goes on its own
    quad(b.get(), 20, 30);
    target.device().Clear(Color::Black());
    target.device().Draw(list);
    // One for the three quads of one page, one for the large picture, then one each side of the fill and of
    // the mesh, which draw on their own.
    EXPECT_EQ(target.device().geometryCallCount(), 5);
    target.Read(shot);
    EXPECT_EQ(Top(2, 2), kRed);
    EXPECT_EQ(Top(12, 2), kBlue);
    EXPECT_EQ(Top(2, 11), kGreen);
    EXPECT_EQ(Top(2, 32), 0xffff00ffu);
    EXPECT_EQ(Top(22, 32), kBlue);
    EXPECT_EQ(Top(42, 42), kRed);
    // The next list starts a run of its own.
    target.device().Draw(list);
    EXPECT_EQ(target.device().geometryCallCount(), 10);
}

TEST_F(GeometryRunTest, RunsDrawWhatCopiesDraw) {
    auto halves = Filled(8, 8, kRed);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) halves->At(x, y)[0] = 0, halves->At(x, y)[1] = 255;
    DrawCommand mirrored = At(20, 0, 8, 8);  // copied, between two runs
    std::swap(mirrored.corners[0], mirrored.corners[1]);
    std::swap(mirrored.corners[2], mirrored.corners[3]);
    DrawCommand piece = At(40.4f, 0.6f, 4, 8);
    piece.source = {0.5f, 0, 0.5f, 1};
    const std::vector<std::pair<const Bitmap*, DrawCommand>> quads = {
        {halves.get(), At(0, 0, 8, 8)},
        {halves.get(), mirrored},
        {halves.get(), piece},
        {halves.get(), At(2, 20, 21, 20)},
        {halves.get(), At(30, 20, 8, 8, 0xffffff80u)}};
    DrawQuads(quads);
    // The software renderer copies the mirrored and the tinted quads.
    EXPECT_EQ(target.device().geometryCallCount(), 2);
    Bitmap runs = shot;
    target.device().SetGeometryRuns(false);
    DrawQuads(quads);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ASSERT_EQ(std::memcmp(shot.At(x, y), runs.At(x, y), 4), 0) << x << "," << y;
}

}  // namespace
