// The blurred level behind the level's panels: drawn once when a panel
// opens, shown over the whole view while it is open, with the level itself
// no longer drawn behind it, and gone when the panel closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/screen/BlureCameraPostFxRenderer.h"
#include "support/ScratchDir.h"

namespace {

TEST(BlurBehindPanels, TheMenuOpensOverAStillBlurredOncePerOpening) {
    engine::Screen::headless().SetSize(1280, 720);
    thc_test::ScratchDir dir("blur_panels");
    engine::Engine engine(thc_test::EngineIn(dir));
    ASSERT_TRUE(engine.LoadSceneNow("level_1")) << engine.lastLoadError();
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    };
    step(30);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    engine::GameObject* backdrop = camera->gameObject()->Find("BlurredLevel");
    ASSERT_TRUE(backdrop);
    auto* blur = backdrop->GetComponent<game::BlureCameraPostFxRenderer>();
    const float farPlane = camera->farClipPlane;
    EXPECT_FALSE(backdrop->activeSelf()) << "no panel is open during play";

    engine::GameObject* menu =
        engine::GameObject::FindActive("Cafe")->Find("Interface/InterfacePanel/InGameMenu/Menu");
    ASSERT_TRUE(menu);
    for (int opening = 1; opening <= 2; ++opening) {
        menu->SetActive(true);
        step(1);
        EXPECT_TRUE(backdrop->activeInHierarchy()) << "the still shows in the frame the menu opens";
        step(60);
        EXPECT_EQ(blur->renders, opening) << "one still per opening, however long the menu stays";

        // The still covers the camera's whole view, in front of the level,
        // which the camera no longer draws.
        auto* shown = backdrop->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(shown->sprite);
        const engine::Rect r = shown->bounds();
        const engine::Vec3 c = camera->transform().position();
        const float halfH = camera->orthographicSize, halfW = halfH * camera->aspect();
        EXPECT_NEAR(r.x, c.x - halfW, 0.05f);
        EXPECT_NEAR(r.width, 2 * halfW, 0.05f);
        EXPECT_NEAR(r.height, 2 * halfH, 0.05f);
        EXPECT_TRUE(camera->Sees(backdrop->transform().position().z));
        EXPECT_FALSE(camera->Sees(0)) << "the level behind the still is not drawn";

        // A picture of the café, softened: not one flat colour, and no
        // sharp step between neighbouring pixels.
        const engine::Bitmap& px = shown->sprite->PixelsFor(1);
        ASSERT_GT(px.width(), 100);
        int lo = 255, hi = 0, step_ = 0;
        for (int y = 0; y < px.height(); ++y)
            for (int x = 1; x < px.width(); ++x) {
                const int v = px.At(x, y)[1], left = px.At(x - 1, y)[1];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
                step_ = std::max(step_, std::abs(v - left));
            }
        EXPECT_GT(hi - lo, 40);
        EXPECT_LT(step_, 48);

        if (opening == 2) {
            // A window resized under the open menu: the still is drawn again for it.
            engine::Screen::headless().SetSize(1024, 768);
            step(3);
            EXPECT_EQ(blur->renders, 3);
            EXPECT_NEAR(shown->bounds().height, 2 * camera->orthographicSize, 0.05f);
            step(30);
            EXPECT_EQ(blur->renders, 3);
        }
        menu->SetActive(false);
        step(2);
        EXPECT_FALSE(backdrop->activeSelf());
        EXPECT_EQ(camera->farClipPlane, farPlane);
    }
    engine::Screen::headless().SetSize(1280, 720);
}

}  // namespace
