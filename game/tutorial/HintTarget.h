#pragma once
// Keeps a hint over the thing in the level it points at, whatever the size
// and shape of the screen: the hint's rectangle follows the screen point of
// the target's position (plus an offset in level units) as the main camera
// sees it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game {

class HintTarget : public engine::Component {
    THC_COMPONENT(HintTarget, engine::Component)
  public:
    engine::Ref<engine::GameObject> Target;
    engine::Vec2 Offset{0, 0};

    static void Reflect(engine::TypeBuilder<HintTarget>& t) {
        t.Field("Target", &HintTarget::Target).Field("Offset", &HintTarget::Offset);
    }

  protected:
    void LateUpdate() override;
};

}  // namespace game
