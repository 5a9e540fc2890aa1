/*
 * Makes the button beside this component hide a chosen object.
 */
#include "game/shell/HideOnClick.h"

#include "engine/ui/Button.h"

namespace game {

void HideOnClick::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // The Ref is checked at click time, so a click after the component is gone does nothing.
    button->onClick.Add([self = engine::Ref<HideOnClick>(this)] {
        if (!self) return;
        engine::GameObject* target = self->Target ? self->Target.get() : self->gameObject();
        target->SetActive(false);
    });
}

}  // namespace game

THC_REGISTER_COMPONENT(game::HideOnClick)
