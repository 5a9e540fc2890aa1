#pragma once
// A control that raises onClick when the player presses and releases the
// pointer on it while it is interactable.
#include "engine/core/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    THC_COMPONENT(Button, Selectable)
  public:
    BoundEvent<> onClick;

    void OnPointerClick(const PointerEventData& e) override;

    static void Reflect(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick); }
};

}  // namespace engine
