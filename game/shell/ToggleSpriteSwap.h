#pragma once
// A toggle that shows one picture when on and another when off: the "off"
// picture is the one its image has when it starts.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"

namespace game {

class ToggleSpriteSwap : public engine::Toggle {
    THC_COMPONENT(ToggleSpriteSwap, engine::Toggle)
  public:
    std::shared_ptr<engine::Sprite> StateOnSprite;
    std::shared_ptr<engine::Sprite> _stateOffSprite;

    static void Reflect(engine::TypeBuilder<ToggleSpriteSwap>& t) {
        t.Field("StateOnSprite", &ToggleSpriteSwap::StateOnSprite);
    }

  protected:
    void Start() override;
};

}  // namespace game
