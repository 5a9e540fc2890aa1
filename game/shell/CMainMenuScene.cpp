#include "game/shell/CMainMenuScene.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/publisher/MvController.h"
#include "game/shell/GameController.h"
#include "game/shell/Panel.h"

namespace game {

void CMainMenuScene::Start() {
    auto& levelEvents = mvsdkInterface::MvController::LevelEventsIntreface;
    if (GameController::CurrentMenuNumber <= 0) {
        levelEvents->PromotionMainMenuEnforce();
        return;
    }
    levelEvents->PromotionMapSceneEnforce();
    engine::GameObject* map = gameObject()->FindDescendant("MapPanel", true);
    Panel* panel = map ? map->GetComponent<Panel>() : nullptr;
    if (!panel) {
        engine::Log::Warning(gameObject()->name() + " CMainMenuScene has no MapPanel to open");
        return;
    }
    panel->Open();
}

void CMainMenuScene::QuitGame() {
    engine::App::Quit();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::CMainMenuScene)
