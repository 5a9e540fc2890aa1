#pragma once
// A thrown-away tray item: it drifts half a unit up and to the right in half
// a second, quickly at first, while its colour goes from over-bright through
// red to transparent, and then it is gone.
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "game/common/Resource.h"

namespace game {

class ItemRemoveAnimator : public engine::Component {
    THC_COMPONENT(ItemRemoveAnimator, engine::Component)
  public:
    void Animate(const Resource& sprite, engine::Vec2 position);

  private:
    engine::Routine Fly(engine::Vec3 start);
};

}  // namespace game
