#pragma once
// Draws small scenes offscreen and reads pixels back, so tests can probe what
// ended up where.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdlOffscreen.h"

namespace rendertest {

// Colours as 0xRRGGBBAA.
constexpr uint32_t kRed = 0xff0000ff, kBlue = 0x0000ffff, kGreen = 0x00ff00ff, kBlack = 0x000000ff;

inline std::shared_ptr<engine::Sprite> Solid(int w, int h, uint32_t rgba, float pixelsPerUnit = 1) {
    auto b = engine::Bitmap::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = b->At(x, y);
            p[0] = rgba >> 24, p[1] = (rgba >> 16) & 0xff, p[2] = (rgba >> 8) & 0xff, p[3] = rgba & 0xff;
        }
    return engine::Sprite::Create(b, pixelsPerUnit);
}

class RenderFixture : public ::testing::Test {
  protected:
    static constexpr int kSize = 64;
    void SetUp() override { engine::Screen::headless().SetSize(kSize, kSize); }
    void TearDown() override { engine::Screen::headless().SetSize(1280, 720); }

    // A main camera at the origin showing one world unit per pixel.
    engine::Camera* MakeCamera(engine::Vec3 position = {0, 0, -10}) {
        auto* o = engine::GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->transform().SetPosition(position);
        auto* cam = o->AddComponent<engine::Camera>();
        cam->orthographicSize = kSize / 2.f;
        cam->backgroundColor = engine::Color::Black();
        return cam;
    }
    void Render() {
        frame.DrawFrame(target.device());
        target.Read(shot);
    }
    // Pixel at screen point (x, y), lower-left origin, as 0xRRGGBBAA.
    uint32_t At(int x, int y) const {
        const uint8_t* p = shot.At(x, kSize - 1 - y);
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }

    engine::Engine engine;
    engine::OffscreenTarget target{kSize, kSize};
    engine::FrameRenderer frame;
    engine::Bitmap shot{1, 1};
};

}  // namespace rendertest
