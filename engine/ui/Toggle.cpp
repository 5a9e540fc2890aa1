/*
 * Keeps one on/off state in step with its graphic, its listeners and its group. Clicks and the
 * public setters end in Set, which lets the group turn other toggles off before the graphic and
 * the event follow. Enabling joins the group and disabling leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

THC_REGISTER_COMPONENT(Toggle)

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Set(!isOn_, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    const bool before = isOn_;
    // Stored before the group is asked, so AnyTogglesOn sees the new state: switching off the only
    // toggle on finds none.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Off is refused when it would leave a group that needs one on empty.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    // A refused switch-off leaves isOn_ equal to before, so listeners hear nothing.
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.get()) gr->SetEnabled(isOn_);
}

}  // namespace engine
