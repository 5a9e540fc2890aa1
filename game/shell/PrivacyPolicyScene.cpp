#include "game/shell/PrivacyPolicyScene.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/progress/ProfileManager.h"
#include "game/publisher/MvConstants.h"
#include "game/publisher/MvController.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

THC_REGISTER_COMPONENT(PrivacyPolicyScene)

namespace {

void MoveToMenuAtOnce() {
    if (SceneManager::Instance)
        SceneManager::Instance->MoveToScene("MainMenuScene", true);
    else
        engine::Log::Error("PrivacyPolicyScene without a scene changer");
}

}  // namespace

void PrivacyPolicyScene::Awake() {
    const bool publisher = GameController::IsTypeActive(BUILDS_TYPE::MARVOLY);
    if (publisher && ProfileManager::GetString(kAcceptedKey, "") != "1") return;
    if (engine::GameObject* panel = gameObject()->FindDescendant("PrivatePolicyPanel", true))
        panel->SetActive(false);
    MoveToNextScene();
}

void PrivacyPolicyScene::Update() {
    // A notice accepted before passes on hidden; should the consent be
    // refused on the way, the notice comes back so the player can try again
    // rather than wait on an empty screen.
    if (accepting_ || !mvsdkInterface::MvController::IsConsentRefused()) return;
    engine::GameObject* panel = gameObject()->FindDescendant("PrivatePolicyPanel", true);
    if (panel && !panel->activeSelf()) panel->SetActive(true);
}

void PrivacyPolicyScene::MoveToNextScene() {
    if (!GameController::IsTypeActive(BUILDS_TYPE::MARVOLY)) {
        MoveToMenuAtOnce();
        return;
    }
    if (accepting_) return;
    // The layer answers once its consent flow has succeeded; a failed flow
    // shows its message and leaves the notice up, and a new press asks again.
    engine::Ref<PrivacyPolicyScene> self = this;
    GameController::InitMvController([self] {
        if (!self || self->accepting_) return;
        self->accepting_ = true;
        self->StartRoutine(self->Accept());
    });
}

engine::Routine PrivacyPolicyScene::Accept() {
    co_await engine::RealSeconds(1);
    ProfileManager::SetString(kAcceptedKey, "1");
    TextReplaceController::CheckLanguage();
    mvsdkInterface::MvController::EventHandler->TryLogIn();
    co_await engine::RealSeconds(1);
    MoveToMenuAtOnce();
}

void PrivacyPolicyScene::OpenPrivacyPolicyLink() {
    engine::App::OpenURL(mvsdkInterface::MvConstants::Settings().PrivacyPolicyLink);
}

void PrivacyPolicyScene::OpenTermsOfServicesLink() {
    engine::App::OpenURL(mvsdkInterface::MvConstants::Settings().TermsOfServicesLink);
}

void PrivacyPolicyScene::QuitGame() {
    engine::App::Quit();
}

}  // namespace game
