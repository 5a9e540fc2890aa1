#pragma once
// Shortcut keys of builds made for testing: money, a heart, upgrade money, a
// fresh profile, an instant level end and a faster or slower game. Builds
// without the gameplay-cheats flag remove it as soon as it starts.
#include "engine/core/Reflection.h"

namespace game {

class Cheats : public engine::Component {
    THC_COMPONENT(Cheats, engine::Component)
  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
