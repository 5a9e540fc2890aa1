#include "game/level/HoverHint.h"

namespace game {

void HoverHint::OnPointerEnter(const engine::PointerEventData&) {
    if (Hint) Hint->SetActive(true);
}

void HoverHint::OnPointerExit(const engine::PointerEventData&) {
    if (Hint) Hint->SetActive(false);
}

// A panel closing under the pointer sends no exit: the hint goes with it.
void HoverHint::OnDisable() {
    if (Hint) Hint->SetActive(false);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::HoverHint)
