// The level camera: the view for the screen's shape, and the shipped café and
// main menu seen whole on every common shape of screen.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/screen/GameCameraScaler.h"
#include "game/shell/GameController.h"
#include "support/ScratchDir.h"

using game::GameCameraScaler;

namespace {

struct Settings {
    float minWidth, minHeight, minY, maxHeight, jackal, ui;
    void ApplyTo(GameCameraScaler& s) const {
        s.MinRect = {0, minY, minWidth, minHeight};
        s.MaxRect = {0, 0, 1920, maxHeight};
        s.Jackal = jackal;
        s.UIwidth = ui;
    }
};
using S = Settings;

TEST(GameCameraScalerRules, ViewsForTheScreensShape) {
    struct Case {
        const char* name;
        Settings settings;
        int w, h;
        bool square;
        float height, dx, dy;
    } cases[] = {
        // A 1920 x 1080 screen, MinRect 1200 x 700, MaxRect 1080 high.
        {"jackal 0", S{1200, 700, 100, 1080, 0, 200}, 1920, 1080, false, 1080, -100, 0},
        {"jackal 1", S{1200, 700, 100, 1080, 1, 200}, 1920, 1080, false, 754, -69.81f, 100},
        {"jackal 1, MinRect.y above the spare", S{1200, 700, 500, 1080, 1, 200}, 1920, 1080, false, 754,
         -69.81f, 163},
        {"jackal clamped", S{1200, 700, 100, 1080, 7, 200}, 1920, 1080, false, 754, -69.81f, 100},
        {"square: no offsets", S{1200, 700, 100, 1080, 1, 200}, 1024, 768, true, 1046, 0, 0},
        // A screen smaller than the art: the whole art, pulled toward the need.
        {"small screen", S{1200, 700, 0, 1080, 0.5f, 200}, 1280, 720, false, 917, -84.91f, 0},
        // The strip takes the whole width: the largest view, never a division by zero or less.
        {"strip as wide as the screen", S{1200, 700, 0, 1080, 1, 1920}, 1920, 1080, true, 1080, 0, 0},
        {"strip wider than the screen", S{1200, 700, 0, 1080, 1, 4000}, 1920, 1080, true, 1080, 0, 0},
        {"need above the art", S{1600, 700, 0, 1080, 1, 200}, 1280, 1024, true, 1080, 0, 0},
    };
    engine::Engine engine;
    auto* scaler = engine::GameObject::Create("Main Camera")->AddComponent<GameCameraScaler>();
    for (const Case& c : cases) {
        c.settings.ApplyTo(*scaler);
        const auto v = scaler->ViewFor(c.w, c.h, c.square);
        EXPECT_NEAR(v.height, c.height, 0.5f) << c.name;
        EXPECT_NEAR(v.dx, c.dx, 0.05f) << c.name;
        EXPECT_NEAR(v.dy, c.dy, 0.05f) << c.name;
    }
    S{1200, 700, 0, 1080, 0, 200}.ApplyTo(*scaler);
    EXPECT_FLOAT_EQ(scaler->ViewFor(1920, 1080, false).orthographicSize(), 5.4f);
}

// The shipped scenes at each screen shape: the area that must be seen lies
// inside the view, right of the interface strip on wide screens.
TEST(GameCameraScalerScenes, TheCafeAndTheMenuAreSeenWhole) {
    struct Screen {
        int w, h;
    } screens[] = {{1024, 768}, {1280, 1024}, {1280, 720}, {1920, 1080}, {2560, 1080}};
    for (const char* scene : {"level_1", "level_11", "level_21", "MainMenuScene"}) {
        for (Screen s : screens) {
            SCOPED_TRACE(std::string(scene) + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
            engine::Screen::headless().SetSize(s.w, s.h);
            game::GameController::isSquareScreen = game::GameController::IsSquareScreenSize(s.w, s.h);
            thc_test::ScratchDir dir("camera_scaler");
            engine::Engine engine(thc_test::EngineIn(dir));
            ASSERT_TRUE(engine.LoadSceneNow(scene)) << engine.lastLoadError();
            engine.Step(1.0 / 60);
            engine::Camera* camera = engine::Camera::main();
            ASSERT_TRUE(camera);
            const auto* scaler = camera->GetComponent<GameCameraScaler>();
            ASSERT_TRUE(scaler);
            const float halfHeight = camera->orthographicSize, halfWidth = halfHeight * camera->aspect();
            const engine::Vec3 c = camera->transform().position();
            const float strip = game::GameController::isSquareScreen
                                    ? 0
                                    : 2 * halfHeight * 100 / scaler->MaxRect.height * scaler->UIwidth / 100;
            // The art is centred on the origin: MinRect spans 12.8 x 7.2 units around it.
            const float w = scaler->MinRect.width / 200, h = scaler->MinRect.height / 200;
            EXPECT_LE(c.x - halfWidth + strip, -w + 1e-3f);
            EXPECT_GE(c.x + halfWidth, w - 1e-3f);
            EXPECT_LE(c.y - halfHeight, -h + 1e-3f);
            EXPECT_GE(c.y + halfHeight, h - 1e-3f);
        }
    }
    engine::Screen::headless().SetSize(1280, 720);
    game::GameController::isSquareScreen = false;
}

}  // namespace
