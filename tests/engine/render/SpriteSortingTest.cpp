// Which of two overlapping sprites ends on top, camera conversions, and the
// batching order of draw lists.
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ScratchDir.h"

using namespace engine;
using namespace rendertest;

namespace {

struct SortCase {
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    uint32_t top;  // kRed for A, kBlue for B
};

class SpriteSortingTest : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

SpriteRenderer* AddSprite(const char* name, uint32_t rgba, const char* layer, int order, Vec3 pos) {
    auto* o = GameObject::Create(name);
    o->transform().SetPosition(pos);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Solid(16, 16, rgba);
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
}

TEST_P(SpriteSortingTest, TopSpriteWins) {
    const SortCase& c = GetParam();
    MakeCamera();
    // A is created first, so a tie would leave B on top.
    AddSprite("A", kRed, c.layerA, c.orderA, {0, 0, c.zA});
    AddSprite("B", kBlue, c.layerB, c.orderB, {4, 0, c.zB});
    Render();
    EXPECT_EQ(At(32 + 2, 32), c.top);   // where they overlap
    EXPECT_EQ(At(32 - 6, 32), kRed);    // A alone
    EXPECT_EQ(At(32 + 10, 32), kBlue);  // B alone
    EXPECT_EQ(At(2, 2), kBlack);        // background
}

INSTANTIATE_TEST_SUITE_P(
    Layers, SpriteSortingTest,
    ::testing::Values(SortCase{"Characters", 0, 0, "Objects", 5, 0, kRed},       // layer beats order
                      SortCase{"Background", 0, 0, "Foreground", -9, 0, kBlue},  // and in the other direction
                      SortCase{"Default", 3, 0, "Default", 2, 0, kRed},          // order inside a layer
                      SortCase{"Default", 0, 1, "Default", 0, 5, kRed},          // larger z is farther
                      SortCase{"Default", 0, -2, "Default", 0, 0, kRed},
                      SortCase{"NoSuchLayer", 1, 0, "Default", 0, 0, kRed}));  // unknown counts as Default

class SpriteDrawTest : public RenderFixture {};

TEST_F(SpriteDrawTest, PivotFlipAndTintPlaceThePicture) {
    MakeCamera();
    // Left half red, right half green, pivot at the lower-left corner.
    auto b = Bitmap::Create(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = b->At(x, y);
            p[0] = x < 4 ? 255 : 0, p[1] = x < 4 ? 0 : 255, p[2] = 0, p[3] = 255;
        }
    auto* o = GameObject::Create("s");
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(b, 1, {0, 0});
    Render();
    EXPECT_EQ(At(32 + 1, 32 + 1), kRed);
    EXPECT_EQ(At(32 + 6, 32 + 6), kGreen);
    EXPECT_EQ(At(32 - 2, 32 + 1), kBlack);  // nothing left of the pivot

    r->flipX = true;  // mirrored about the pivot: now left of it, green outside
    Render();
    EXPECT_EQ(At(32 - 2, 32 + 1), kRed);
    EXPECT_EQ(At(32 - 7, 32 + 1), kGreen);
    EXPECT_EQ(At(32 + 2, 32 + 1), kBlack);

    r->flipX = false;
    r->color = {0, 0, 0, 1};  // tint multiplies
    Render();
    EXPECT_EQ(At(32 + 1, 32 + 1), kBlack);
}

TEST_F(SpriteDrawTest, RotatedAndScaledObjectsCoverTheirArea) {
    MakeCamera();
    auto* o = GameObject::Create("s");
    o->AddComponent<SpriteRenderer>()->sprite = Solid(4, 20, kRed);  // a tall bar
    o->transform().SetLocalEulerAngles({0, 0, 90});                  // lying down
    o->transform().SetLocalScale({1, 1.5f, 1});
    Render();
    EXPECT_EQ(At(32 + 13, 32), kRed);
    EXPECT_EQ(At(32 - 13, 32), kRed);
    EXPECT_EQ(At(32, 32 + 6), kBlack);
}

TEST_F(SpriteDrawTest, OnlyWhatLiesBetweenTheClipPlanesIsDrawn) {
    MakeCamera({0, 0, -10});
    AddSprite("behind", kRed, "Default", 0, {-16, 0, -1000});
    AddSprite("shown", kBlue, "Default", 0, {16, 0, 0});
    AddSprite("too far", kGreen, "Default", 0, {0, 16, 995});
    Render();
    EXPECT_EQ(At(16, 32), kBlack) << "behind the camera";
    EXPECT_EQ(At(48, 32), kBlue);
    EXPECT_EQ(At(32, 48), kBlack) << "beyond the far plane";
}

TEST_F(SpriteDrawTest, CameraConvertsBothWays) {
    Camera* cam = MakeCamera({10, -4, -10});
    cam->orthographicSize = 8;  // 64 px / 16 units: 4 px per unit
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 4);
    Vec3 w = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_FLOAT_EQ(w.x, 2);
    EXPECT_FLOAT_EQ(w.y, -12);
    EXPECT_FLOAT_EQ(w.z, 0);
    Vec3 s = cam->WorldToScreenPoint({11, -3, 0});
    EXPECT_FLOAT_EQ(s.x, 36);
    EXPECT_FLOAT_EQ(s.y, 36);
    EXPECT_FLOAT_EQ(s.z, 10);
    EXPECT_EQ(Camera::main(), cam);

    // A sprite at the screen point's world position lands on that pixel.
    auto* o = GameObject::Create("s");
    o->transform().SetPosition(cam->ScreenToWorldPoint({50, 12, 10}));
    o->AddComponent<SpriteRenderer>()->sprite = Solid(2, 2, kGreen, 4);
    Render();
    EXPECT_EQ(At(50, 12), kGreen);
    EXPECT_EQ(At(20, 40), cam->backgroundColor.ToRGBA8());
}

TEST_F(SpriteDrawTest, VectorPictureShownAtTwoSizesInOneFrame) {
    // The larger copy rasterises the picture again mid-frame; the smaller
    // one, queued first, must still draw it.
    thc_test::ScratchDir scratch("vector");
    const auto& dir = scratch.path();
    std::ofstream(dir / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                   << R"(<rect width="8" height="8" fill="#00ff00"/></svg>)";
    std::ofstream(dir / "dot.svg.meta") << R"({"pixelsPerUnit": 1})";
    std::string error;
    auto dot = Sprite::LoadAsset(dir / "dot.svg", error);
    ASSERT_TRUE(dot) << error;
    EXPECT_TRUE(dot->isVector());
    EXPECT_EQ(dot->size(), (Vec2{8, 8}));
    MakeCamera();
    auto* small = GameObject::Create("small");
    small->transform().SetPosition({-16, 0, 0});
    small->AddComponent<SpriteRenderer>()->sprite = dot;
    auto* large = GameObject::Create("large");
    large->transform().SetPosition({16, 0, 0});
    large->transform().SetLocalScale({2, 2, 1});
    large->AddComponent<SpriteRenderer>()->sprite = dot;
    Render();
    EXPECT_EQ(At(32 - 16, 32), kGreen);
    EXPECT_EQ(At(32 + 16 + 7, 32), kGreen);
    EXPECT_EQ(At(32 - 16 + 6, 32), kBlack);
    EXPECT_GE(dot->PixelsFor(2).width(), 16);  // rasterised for the larger size
}

TEST(DrawListTest, BatchesByTextureInsideEqualKeysOnly) {
    Bitmap a(1, 1), b(1, 1);
    Vec2 q[4] = {};
    DrawList list;
    uint64_t k1 = DrawList::WorldKey(1, 0, 0), k2 = DrawList::WorldKey(1, 1, 0);
    list.Quad(&a, {}, q, Color::White(), k1);
    list.Quad(&b, {}, q, Color::White(), k1);
    list.Quad(&a, {}, q, Color::White(), k1);
    list.Quad(&b, {}, q, Color::White(), k2);
    list.Quad(&a, {}, q, Color::White(), k2);
    EXPECT_EQ(list.TextureSwitches(), 5);
    list.SortForBatching();
    EXPECT_EQ(list.TextureSwitches(), 4);  // a a b | a b
    const auto& c = list.commands();
    EXPECT_EQ(c[0].sequence, 0u);
    EXPECT_EQ(c[1].sequence, 2u);
    EXPECT_EQ(c[2].sequence, 1u);
    EXPECT_EQ(c[3].key, k2);
    // Depth: farther first, negative and positive alike.
    EXPECT_LT(DrawList::WorldKey(0, 0, 5), DrawList::WorldKey(0, 0, -5));
    EXPECT_LT(DrawList::WorldKey(0, 0, -1), DrawList::WorldKey(0, 0, -2));
    EXPECT_LT(DrawList::WorldKey(0, 5, -100), DrawList::WorldKey(1, -5, 100));
}

// A list sorted again starts from its previous order; whatever changed in
// between, it ends in the order a fresh list gets.
TEST(DrawListTest, SortingAgainGivesTheSameOrderAsAFreshList) {
    Bitmap a(1, 1), b(1, 1);
    Vec2 q[4] = {};
    auto fill = [&](DrawList& list, const std::vector<int>& orders) {
        list.Clear();
        for (size_t i = 0; i < orders.size(); ++i)
            list.Quad(i % 2 ? &a : &b, {}, q, Color::White(), DrawList::WorldKey(0, orders[i], 0));
    };
    auto sequences = [](const DrawList& list) {
        std::vector<uint32_t> out;
        for (auto& c : list.commands()) out.push_back(c.sequence);
        return out;
    };
    DrawList reused;
    const std::vector<std::vector<int>> frames = {
        {5, 1, 4, 1, 3, 9, 2, 6},  // first sort
        {5, 1, 4, 1, 3, 9, 2, 6},  // unchanged
        {5, 1, 4, 1, 3, 0, 2, 6},  // one moved far
        {9, 8, 7, 6, 5, 4, 3, 2},  // all reversed
        {1, 1, 1, 1},              // fewer
        {2, 1, 1, 2},              // as many, other keys
    };
    for (const auto& orders : frames) {
        DrawList fresh;
        fill(fresh, orders);
        fresh.SortForBatching();
        fill(reused, orders);
        reused.SortForBatching();
        EXPECT_EQ(sequences(reused), sequences(fresh)) << "frame with " << orders.size() << " quads";
    }
}

}  // namespace
