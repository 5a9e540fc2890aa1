#pragma once
// A hint that shows while the pointer is over an element of the level's
// interface (the side panel's hearts say what they are for) and hides again
// when it leaves. The element needs an image that catches the pointer.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class HoverHint : public engine::Component,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
    THC_COMPONENT(HoverHint, engine::Component)
  public:
    engine::Ref<engine::GameObject> Hint;

    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<HoverHint>& t) { t.Field("Hint", &HoverHint::Hint); }

  protected:
    void OnDisable() override;
};

}  // namespace game
