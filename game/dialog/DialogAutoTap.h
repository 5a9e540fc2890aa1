#pragma once
// For scripted headless runs: a level's opening dialog is read to its end the
// way a player reads it, one tap on the dialog's tap area per line, so that
// the level starts without anyone at the screen.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

class DialogAutoTap : public engine::Component {
    THC_COMPONENT(DialogAutoTap, engine::Component)
  public:
    // From now on every dialog of a scene the running engine loads is tapped
    // through. Call it once per engine, before loading the scene.
    static void Install();

    static void Reflect(engine::TypeBuilder<DialogAutoTap>&) {}

  protected:
    void OnEnable() override;

  private:
    engine::Routine TapThrough();
};

}  // namespace game
