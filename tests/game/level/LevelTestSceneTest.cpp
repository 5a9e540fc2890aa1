// The shipped test level: it loads, its shop closes by itself, runs its clock on the
// side panel that suits the screen and completes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Screen.h"
#include "game/level/LevelController.h"
#include "game/shell/GameInitializer.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::LevelController;

struct ShippedLevel {
    thc_test::ScratchDir data{"level_scene"};
    engine::Engine engine{thc_test::EngineIn(data)};
};

TEST(LevelTestScene, CompletesOnEitherScreenShape) {
    struct Case {
        int width, height;
        const char* holder;
    } cases[] = {{1280, 720, "Holder"}, {1024, 768, "SquareHolder"}};
    for (const Case& c : cases) {
        engine::Screen::headless().SetSize(c.width, c.height);
        ShippedLevel run;
        game::GameInitializer::OnBeforeSceneLoadRuntimeMethod();
        LevelController::LastOutcome.reset();
        engine::RunOptions ro;
        ro.maxSeconds = 400;
        ro.stopWhen = [] { return LevelController::LastOutcome.has_value(); };
        auto result = engine::RunHeadless(run.engine, "level_test", ro);
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_TRUE(LevelController::LastOutcome) << c.holder;
        // Without upgrade money the shop closes at once and the 180 s clock runs.
        EXPECT_NEAR(result.simSeconds, 180, 0.5) << c.holder;
        LevelController* level = LevelController::Instance.get();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->ComponentHolder->name(), c.holder);
        EXPECT_TRUE(level->ComponentHolder->activeSelf());
        EXPECT_TRUE(level->gameObject()->FindDescendant("ClosedSignboard")->activeSelf());
        EXPECT_EQ(LevelController::LastOutcome->money, 0);
        // The objects are back in view.
        for (auto& obj : level->LevelObjectsList) EXPECT_GT(obj->transform().position().z, -1);
    }
    engine::Screen::headless().SetSize(1280, 720);
}

}  // namespace
