#pragma once
// Toggles of one group: at most one is on. Unless allowSwitchOff is set,
// exactly one stays on: the group turns its first toggle on when none is,
// and the toggle that is on cannot be clicked off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
    THC_COMPONENT(ToggleGroup, Component)
  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, even when the group does not allow it.
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

    // Called by the toggles.
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);
    // One toggle on when switching off is not allowed, never more than one.
    void EnsureValidState();

    static void Reflect(TypeBuilder<ToggleGroup>& t) {
        t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    }

  protected:
    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
