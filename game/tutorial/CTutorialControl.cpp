/*
 * Drives a level's chain of tutorial hints. ShowNextHint only counts requests; Update works them
 * off against FirstHint, whose GoNextHint decides whether the chain may move on. Awake finds the
 * hint and breaks any loop in the chain, then Start applies the player's hint setting and looks up
 * the canvas and the level's interface panel.
 */
#include "game/tutorial/CTutorialControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/level/LevelController.h"
#include "game/progress/ProfileManager.h"

namespace game {

THC_REGISTER_COMPONENT(CTutorialControl)
THC_REGISTER_COMPONENT(TutorialOffDestroy)

namespace {
bool HintsOn() {
    return ProfileManager::GetCommonProperty("isShowHint") != 0;
}
// The hints over the level's interface, or under a panel opened over it.
constexpr int kOverInterface = 2;
constexpr int kUnderPanel = 0;
}  // namespace

void CTutorialControl::Awake() {
    FirstHint = engine::Ref<CTutorialHint>(gameObject()->GetComponentInChildren<CTutorialHint>(true));
    if (!FirstHint) {
        engine::Log::Error(gameObject()->path() + " CTutorialControl has no hint under it");
        ActivateNextHint = kHintsOff;
        return;
    }
    CutLoop();
}

void CTutorialControl::CutLoop() {
    // Runs from Awake, so that the chain has an end before Update starts to advance it.
    if (CTutorialHint* hint = CTutorialHint::LoopBack(FirstHint.get())) {
        engine::Log::Error(hint->gameObject()->path() + " CTutorialHint leads back to " +
                           hint->NextHint->gameObject()->path() + "; the chain ends here");
        hint->NextHint = nullptr;
    }
}

void CTutorialControl::Start() {
    if (!HintsOn()) {
        if (FirstHint) FirstHint->isActive = false;
        // Overwrites requests already counted, and later ones add only 1 each to a hugely negative
        // number, so the loop in Update is never entered.
        ActivateNextHint = kHintsOff;
        if (gameObject()->childCount() > 0) gameObject()->children()[0]->SetActive(false);
    }
    _canvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
    if (_canvas) _canvas->worldCamera = engine::Camera::main();
    if (LevelController* level = LevelController::Instance)
        if (engine::GameObject* panel = level->gameObject()->FindDescendant("InterfacePanel"))
            InterfacePanel = engine::Ref<Panel>(panel->GetComponent<Panel>());
    if (!InterfacePanel) engine::Log::Warning(gameObject()->path() + " finds no InterfacePanel in the level");
}

void CTutorialControl::Update() {
    // Chosen anew each frame, since panels open and close during play. Without an InterfacePanel
    // the hints take the lower order.
    if (_canvas)
        _canvas->sortingOrder = InterfacePanel && InterfacePanel->IsCurrent() ? kOverInterface : kUnderPanel;
    while (ActivateNextHint >= 1 && FirstHint) {
        // A refused request stays counted and is tried again next frame. With two waiting, both
        // are served in one frame if GoNextHint agrees twice.
        if (!FirstHint->GoNextHint()) break;
        ActivateNextHint -= 1;
    }
}

void TutorialOffDestroy::Start() {
    if (!HintsOn()) engine::GameObject::Destroy(gameObject());
}

}  // namespace game
