/*
 * Holds the toggles that have joined and enforces the one-on rule by calling back into them. A
 * toggle going on calls NotifyToggleOn, which switches the rest off through their own setters, so
 * each updates its graphic too.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

THC_REGISTER_COMPONENT(ToggleGroup)

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Raised for the loop only: otherwise the last toggle on would refuse to go off, leaving the
    // group with none.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    // Drops references to destroyed toggles, then adds t unless it is already listed, so joining
    // twice is harmless.
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return r.get() == t; }))
        toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // The toggle passed in is already on, so AnyTogglesOn holds and the others may go off even
    // without allowSwitchOff.
    for (Toggle* t : ActiveToggles())
        if (t != on) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> on = ActiveToggles();
    if (!allowSwitchOff && on.empty()) {
        for (const Ref<Toggle>& t : toggles_)
            if (t) {
                t->SetIsOn(true);
                return;
            }
        return;
    }
    // More than one on: the first keeps its place.
    if (on.size() > 1) NotifyToggleOn(on.front(), true);
}

}  // namespace engine
