#pragma once
// The map's big play button: it presses the button of the next level to play.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"

namespace game {

class PlayButton : public engine::Component {
    THC_COMPONENT(PlayButton, engine::Component)
  public:
    engine::Ref<engine::Button> targetButton;

    // Aims at "level_" + index under buttonHolder (no target when it is
    // missing) and binds this object's button to PlayClick.
    void SetTargetLevel(int32_t index, engine::GameObject* buttonHolder);
    // Clicks the target, if there is one and it is open.
    void PlayClick();

    static void Reflect(engine::TypeBuilder<PlayButton>& t) {
        t.Field("targetButton", &PlayButton::targetButton).Method("PlayClick", &PlayButton::PlayClick);
    }

  private:
    bool bound_ = false;
};

}  // namespace game
