// A camera that keeps its area in view: zooming out on narrow screens, the
// spare height going where alignY puts it, wide screens left as they are.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFit.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

TEST(CameraFitTest, TheAreaStaysInViewOnEveryScreenShape) {
    struct Case {
        int w, h;
        float alignY;
        float size, y;
    };
    // The area is 12.8 x 7.2 around (1, 2). At 1024 x 768 the view is 12.8
    // x 9.6: 2.4 to spare, shared out by alignY.
    for (Case c : {Case{1280, 720, 1, 3.6f, 2}, Case{2560, 1080, 0, 3.6f, 2}, Case{1024, 768, 0.5f, 4.8f, 2},
                   Case{1024, 768, 1, 4.8f, 0.8f}, Case{1024, 768, 0, 4.8f, 3.2f},
                   Case{1280, 1024, 1, 5.12f, 0.48f}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " align " + std::to_string(c.alignY));
        Screen::headless().SetSize(c.w, c.h);
        Engine engine;
        GameObject* obj = GameObject::Create("Main Camera");
        obj->transform().SetPosition({1, 2, -10});
        Camera* camera = obj->AddComponent<Camera>();
        auto* fit = obj->AddComponent<CameraFit>();
        fit->alignY = c.alignY;
        fit->Fit();
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4);
        EXPECT_NEAR(obj->transform().position().y, c.y, 1e-4);
        EXPECT_EQ(obj->transform().position().x, 1);
        // A second fit (every frame) leaves it there.
        engine.Step(1.0 / 60);
        EXPECT_NEAR(obj->transform().position().y, c.y, 1e-4);
    }
    Screen::headless().SetSize(1280, 720);
}

}  // namespace
