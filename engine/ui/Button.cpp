/*
 * Passes pointer clicks on to onClick, dropping those that arrive while IsInteractable is false.
 */
#include "engine/ui/Button.h"

namespace engine {

THC_REGISTER_COMPONENT(Button)

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
