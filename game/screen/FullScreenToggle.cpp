/*
 * Keeps a toggle and the stored full-screen choice in step: Apply carries the toggle's change to
 * the store, and LateUpdate copies the store back.
 */
#include "game/screen/FullScreenToggle.h"

#include "engine/core/GameObject.h"
#include "game/progress/ProfileManager.h"
#include "game/screen/CScreenResolutionController.h"

namespace game {

THC_REGISTER_COMPONENT(FullScreenToggle)

namespace {

bool StoredFullScreen() {
    return ProfileManager::GetString(CScreenResolutionController::fullScreenKey, "1") == "1";
}

}  // namespace

void FullScreenToggle::Apply(bool isOn) {
    if (isOn == StoredFullScreen()) return;
    if (auto& controller = CScreenResolutionController::Instance)
        controller->ChooseFullScreen(isOn);
    else
        ProfileManager::SetString(CScreenResolutionController::fullScreenKey, isOn ? "1" : "0");
}

void FullScreenToggle::LateUpdate() {
    auto* toggle = GetComponent<engine::Toggle>();
    // Set without notification, so following the store is not taken for a new choice by the
    // player.
    if (toggle && toggle->isOn() != StoredFullScreen()) toggle->SetIsOnWithoutNotify(StoredFullScreen());
}

}  // namespace game
