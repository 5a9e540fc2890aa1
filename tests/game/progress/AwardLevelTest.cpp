// The objects test level played by its own clicking player in the collector's
// edition: what the level reports (served guests, whole orders, the hearts of
// the flowers and the bench, goods on the tray) reaches the stored counters
// when its result shows.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/level/LevelController.h"
#include "game/progress/AwardController.h"
#include "game/shell/GameController.h"
#include "game/shell/GameInitializer.h"

namespace {

using game::ProfileManager;

class AwardLevelTest : public ProfileFixture {};

TEST_F(AwardLevelTest, APlayedLevelStoresWhatItReported) {
    engine::Screen::headless().SetSize(1280, 720);
    engine_->AddModule(std::make_shared<engine::EventSystem>());
    game::GameController::Initialize();
    game::GameController::Instance->_config->_buildsType = game::BUILDS_TYPE::COLLECTION;
    game::GameInitializer::AddObject<game::AwardController>();
    game::LevelController::LastOutcome.reset();
    ASSERT_TRUE(engine_->LoadSceneNow("objects_test")) << engine_->lastLoadError();
    for (int frame = 0; frame < 60 * 300 && !game::LevelController::LastOutcome; ++frame)
        engine_->Step(1.0 / 60);
    ASSERT_TRUE(game::LevelController::LastOutcome);

    for (const char* key : {"guests", "full_order", "flowers", "bench"})
        EXPECT_GT(ProfileManager::GetProperty(key), 0) << key;
    const int goods = ProfileManager::GetProperty("cheese") + ProfileManager::GetProperty("ham") +
                      ProfileManager::GetProperty("club") + ProfileManager::GetProperty("coffee") +
                      ProfileManager::GetProperty("latte") + ProfileManager::GetProperty("bread");
    EXPECT_GT(goods, 0) << "goods on the tray count under their names";
}

}  // namespace
