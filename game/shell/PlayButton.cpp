/*
 * Passes a press of this object's button on to a level's button, so the level opens through that
 * button's own click handlers.
 */
#include "game/shell/PlayButton.h"

namespace game {

void PlayButton::SetTargetLevel(int32_t index, engine::GameObject* buttonHolder) {
    engine::GameObject* target =
        buttonHolder ? buttonHolder->FindDescendant("level_" + std::to_string(index), true) : nullptr;
    targetButton = target ? target->GetComponent<engine::Button>() : nullptr;
    // The target may be set again, but the handler is added once and reads targetButton at click
    // time.
    if (bound_) return;
    if (auto* own = GetComponent<engine::Button>()) {
        own->onClick.Add([self = engine::Ref<PlayButton>(this)] {
            if (self) self->PlayClick();
        });
        bound_ = true;
    }
}

void PlayButton::PlayClick() {
    if (targetButton && targetButton->interactable) targetButton->onClick.Invoke();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::PlayButton)
