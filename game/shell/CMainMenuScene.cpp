/*
 * Runs the main menu scene by driving one bool of an animator, which decides between title screen
 * and map. Awake finds the menu panel and listens to it, Start picks the opening view from the
 * menu number, and the Move methods flip the bool afterwards. Update and LateUpdate work as a pair
 * on Escape: one reads the flag that the other stored at the end of the frame before. The
 * remaining methods pass button clicks on to the publisher layer or quit.
 */
#include "game/shell/CMainMenuScene.h"

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/publisher/MvController.h"
#include "game/shell/GameController.h"

namespace game {

namespace {
constexpr const char* kIsMenu = "IsMenu";
constexpr const char* kInMapState = "InMap";
}  // namespace

void CMainMenuScene::Awake() {
    engine::GameObject* menu = gameObject()->FindDescendant("MainMenuPanel", true);
    menuPanel_ = menu ? menu->GetComponent<Panel>() : nullptr;
    if (menuPanel_) {
        // The listener checks this reference before using it, so a call that comes after the
        // component is gone does nothing.
        engine::Ref<CMainMenuScene> self = this;
        listener_ = menuPanel_->SetCustomButtonInteraction.Add([self] {
            if (self) self->MoveToMenuScene();
        });
    } else {
        engine::Log::Warning(gameObject()->name() + " CMainMenuScene has no MainMenuPanel");
    }
    // The scene can be loaded again after a level, so a controller that is already initialized is
    // left alone.
    if (GameController::IsTypeActive(BUILDS_TYPE::MARVOLY) && !mvsdkInterface::MvController::IsInitialize())
        GameController::InitMvController();
}

void CMainMenuScene::OnDestroy() {
    if (menuPanel_ && listener_) menuPanel_->SetCustomButtonInteraction.Remove(listener_);
}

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
    // Straight onto the map: the menu is already out of the way, not leaving.
    SetIsMenu(false);
    // The bool alone would play the move out of the way; entering the state directly and updating
    // by zero seconds puts the menu there at once.
    if (menuAnimator) {
        menuAnimator->Play(kInMapState);
        menuAnimator->Update(0);
    }
}

void CMainMenuScene::Update() {
    if (menuPanel_ && menuPanel_->IsCurrent() && menuWasCurrent_ &&
        engine::Input::GetKeyDown(engine::Key::Escape))
        AskQuit();
}

void CMainMenuScene::LateUpdate() {
    menuWasCurrent_ = menuPanel_ && menuPanel_->IsCurrent();
}

void CMainMenuScene::SetIsMenu(bool isMenu) {
    if (menuAnimator) menuAnimator->SetBool(kIsMenu, isMenu);
}

void CMainMenuScene::MoveToMapSceneStandart() {
    SetIsMenu(false);
}

void CMainMenuScene::MoveToMapScene() {
    SetIsMenu(false);
}

void CMainMenuScene::MoveToMenuScene() {
    SetIsMenu(true);
}

void CMainMenuScene::MvButonClick() {
    mvsdkInterface::MvController::ButonsEventHandler->MvButonClick();
}

void CMainMenuScene::HowToPlayClick() {
    mvsdkInterface::MvController::ButonsEventHandler->HowToPlayClick();
}

void CMainMenuScene::OpenFacebook() {
    mvsdkInterface::MvController::ButonsEventHandler->OpenFacebook();
}

void CMainMenuScene::OpenSupport() {
    mvsdkInterface::MvController::ButonsEventHandler->OpenSupport();
}

void CMainMenuScene::AskQuit() {
    // Without a question panel the game quits straight away.
    if (!QuitPanel) {
        QuitGame();
        return;
    }
    QuitPanel->Open();
}

void CMainMenuScene::QuitGame() {
    engine::App::Quit();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::CMainMenuScene)
