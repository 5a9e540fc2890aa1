/*
 * Turns pointer events and the interactable flag into one state and tints the target by it. The
 * pointer handlers set a flag and call ApplyState, which works out the state anew; Update catches
 * changes made without a call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

THC_REGISTER_COMPONENT(Selectable)

void Selectable::SetInteractable(bool on) {
    interactable = on;
    ApplyState();
}

// The order is the priority: a press that leaves the control stays Pressed until the pointer goes
// up.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    ApplyState();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState();
}

void Selectable::OnDisable() {
    // A disabled component gets no exit or up event, so flags left set would still show after
    // enabling.
    pointerInside_ = pointerDown_ = false;
    ApplyState();
}

void Selectable::Update() {
    if (currentState() != shown_) ApplyState();
}

void Selectable::OnCloned(const Component& original) {
    const auto& o = static_cast<const Selectable&>(original);
    // A copied target already wears the tint; without these fields the copy would take that colour
    // as its base and tint it twice.
    base_ = o.base_;
    lastTinted_ = o.lastTinted_;
    tinted_ = o.tinted_;
}

void Selectable::ApplyState() {
    // Recorded before the early return, so Update does not call again every frame when there is
    // nothing to tint.
    shown_ = currentState();
    Graphic* g = targetGraphic.get();
    if (transition != SelectableTransition::ColorTint || !g) return;
    // Tints start from the base, not the shown colour: white pressed to 0.78 returns to 1, not
    // 0.78.
    if (!tinted_ || !(g->color == lastTinted_)) base_ = g->color;
    Color tint;
    switch (shown_) {
        case State::Normal:
            tint = colors.normalColor;
            break;
        case State::Highlighted:
            tint = colors.highlightedColor;
            break;
        case State::Pressed:
            tint = colors.pressedColor;
            break;
        case State::Disabled:
            tint = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    tint = {Clamp01(tint.r * m), Clamp01(tint.g * m), Clamp01(tint.b * m), Clamp01(tint.a * m)};
    lastTinted_ = base_ * tint;
    g->color = lastTinted_;
    tinted_ = true;
}

}  // namespace engine
