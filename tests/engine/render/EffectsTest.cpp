// Particle bursts, the blur of a still, and drawing a camera into a texture.
#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Blur.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

class EffectsTest : public RenderFixture {};

TEST_F(EffectsTest, BurstFliesOutFadesAndLeavesGameRandomAlone) {
    Random::InitState(5);
    uint64_t gameBefore = Random::Game().State();
    MakeCamera();
    auto* o = GameObject::Create("burst");
    auto* p = o->AddComponent<ParticleBurst>();
    p->count = 12;
    p->speed = 20;
    p->speedVariation = 0;
    p->lifetime = 0.5f;
    p->startSize = p->endSize = 4;
    p->startColor = p->endColor = {1, 0, 0, 1};
    p->Play();
    EXPECT_EQ(p->particleCount(), 12u);
    EXPECT_EQ(Random::Game().State(), gameBefore);
    Render();
    EXPECT_EQ(At(32, 32), kRed);                         // all start at the object
    for (int i = 0; i < 15; ++i) engine.Step(1.0 / 60);  // 0.25 s: 5 units out
    Render();
    EXPECT_EQ(At(32, 32), kBlack);
    int red = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) red += At(x, y) == kRed;
    EXPECT_GT(red, 12);
    for (int i = 0; i < 16; ++i) engine.Step(1.0 / 60);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(EffectsTest, BlurSpreadsAnEdgeAndKeepsFlatAreas) {
    Bitmap b(32, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* px = b.At(x, y);
            px[0] = x < 16 ? 255 : 0, px[1] = 0, px[2] = 0, px[3] = 255;
        }
    uint32_t version = b.version();
    Blur::Apply(b, 4);
    EXPECT_NE(b.version(), version);
    EXPECT_EQ(b.At(0, 4)[0], 255);  // far from the edge nothing changes
    EXPECT_EQ(b.At(31, 4)[0], 0);
    EXPECT_GT(b.At(16, 4)[0], 60);  // across the edge it is soft
    EXPECT_LT(b.At(15, 4)[0], 200);
    EXPECT_GT(b.At(15, 4)[0], b.At(16, 4)[0]);
    EXPECT_EQ(b.At(15, 0)[0], b.At(15, 7)[0]);  // the vertical pass leaves columns even
    EXPECT_EQ(b.At(3, 3)[3], 255);
}

TEST_F(EffectsTest, CameraDrawsIntoItsTexture) {
    Camera* cam = MakeCamera();
    cam->targetTexture = RenderTexture::Create(16, 16);
    cam->orthographicSize = 8;
    cam->backgroundColor = {0, 0, 1, 1};
    auto* o = GameObject::Create("s");
    o->AddComponent<SpriteRenderer>()->sprite = Solid(4, 4, kRed);
    cam->Render();
    const Bitmap& px = cam->targetTexture->pixels();
    EXPECT_EQ(px.At(8, 8)[0], 255);
    EXPECT_EQ(px.At(1, 1)[2], 255);
    // A camera with a target does not draw to the screen.
    Render();
    EXPECT_EQ(At(32, 32), kBlack);
}

}  // namespace
