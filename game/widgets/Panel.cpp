/*
 * Hands control between a panel and its parent: Open and Close change the parent's _isChildActive
 * together with the buttons of both panels, and IsCurrent reads that flag to decide which panel
 * may open a child, close or react to Escape.
 */
#include "game/widgets/Panel.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace game {

void Panel::Awake() {
    _isChildActive = false;
    CollectButtons();
}

void Panel::CollectButtons() {
    collected_ = true;
    _selfButtons.clear();
    engine::GameObject* holder = ButtonHolder ? ButtonHolder.get() : gameObject();
    for (engine::Button* b : holder->GetComponentsInChildren<engine::Button>(true))
        _selfButtons.emplace_back(b);
}

bool Panel::IsCurrent() const {
    return gameObject()->activeInHierarchy() && !_isChildActive;
}

void Panel::Open() {
    if (Parent && !Parent->IsCurrent()) return;
    if (Parent) {
        Parent->_isChildActive = true;
        Parent->SetSelfButtonInteraction(false);
    }
    SetSelfButtonInteraction(true);
    gameObject()->SetActive(true);
}

void Panel::Close() {
    if (!IsCurrent() || !Parent) return;
    gameObject()->SetActive(false);
    SetSelfButtonInteraction(false);
    Parent->_isChildActive = false;
    // If the parent's Update runs after the child's in this frame, the same key press still reads
    // as down; the mark makes the parent ignore it.
    Parent->regainedFrame_ = engine::Time::frameCount();
    Parent->SetSelfButtonInteraction(true);
    Parent->gameObject()->SetActive(true);
}

void Panel::SetSelfButtonInteraction(bool isOn) {
    // Open comes here before it activates the object, so Awake may not have gathered the buttons
    // yet.
    if (!collected_) CollectButtons();
    for (auto& b : _selfButtons)
        if (b) b->interactable = isOn;
    if (isOn) SetCustomButtonInteraction.Invoke();
}

void Panel::Update() {
    if (!Parent || IsIgnoreEsc || !IsCurrent()) return;
    if (engine::Input::GetKeyDown(engine::Key::Escape) && regainedFrame_ != engine::Time::frameCount())
        Close();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::Panel)
