#pragma once
// Closes a modal screen from its own button: a click on the button of this
// object hides Target (this object when unset).
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

class HideOnClick : public engine::Component {
    THC_COMPONENT(HideOnClick, engine::Component)
  public:
    engine::Ref<engine::GameObject> Target;

    static void Reflect(engine::TypeBuilder<HideOnClick>& t) { t.Field("Target", &HideOnClick::Target); }

  protected:
    void Awake() override;
};

}  // namespace game
