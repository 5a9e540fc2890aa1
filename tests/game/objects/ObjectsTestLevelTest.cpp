// The objects test level played headless by its own clicking player, through
// the same input path a player uses: every kind of object gives its goods and
// the level reaches its result.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/level/LevelController.h"

namespace {

TEST(ObjectsTestLevelTest, PlaysFromTheFirstGuestToTheResult) {
    engine::Engine engine;
    engine::Screen::headless().SetSize(1280, 720);
    engine.AddModule(std::make_shared<engine::EventSystem>());
    std::vector<std::string> lines;
    int listener = engine::Log::AddListener(
        [&](engine::LogLevel, const std::string& message, const std::string&) { lines.push_back(message); });
    game::LevelController::LastOutcome.reset();
    ASSERT_TRUE(engine.LoadSceneNow("objects_test")) << engine.lastLoadError();
    for (int frame = 0; frame < 60 * 300 && !game::LevelController::LastOutcome; ++frame)
        engine.Step(1.0 / 60);
    engine::Log::RemoveListener(listener);

    ASSERT_TRUE(game::LevelController::LastOutcome);
    EXPECT_GT(game::LevelController::LastOutcome->money, 0);
    auto logged = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // The cooked pie, a sandwich from the plate and a drink from the jugs reached the tray.
    EXPECT_TRUE(logged("Oven AddResource pie"));
    EXPECT_TRUE(logged("Plate AddResource 12_cheese_toast") || logged("Plate AddResource 123_club"));
    EXPECT_TRUE(logged("Lemonade AddResource lemonade") || logged("IcedTea AddResource iced_tea"));
    // A passer-by was served on the bench, and the flowers and the bench gave hearts.
    EXPECT_TRUE(logged("Bench DecreasCountTo 0"));
    ASSERT_TRUE(game::LevelController::Instance);
    EXPECT_GE(game::LevelController::Instance->heartCount, 2);
}

}  // namespace
