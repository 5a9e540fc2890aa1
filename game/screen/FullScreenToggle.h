#pragma once
// The settings panel's full-screen toggle: a change the player makes goes to
// the screen controller, which stores and applies it; while the panel is
// open the toggle follows the stored choice (F11, Alt+Enter, a refused
// window).
#include "engine/core/Reflection.h"
#include "engine/ui/Toggle.h"

namespace game {

class FullScreenToggle : public engine::Component {
    THC_COMPONENT(FullScreenToggle, engine::Component)
  public:
    // The toggle's new state. Setting the toggle to the stored choice (the
    // panel does, as it opens) is no change.
    void Apply(bool isOn);

    static void Reflect(engine::TypeBuilder<FullScreenToggle>& t) {
        t.Method("Apply", &FullScreenToggle::Apply);
    }

  protected:
    void LateUpdate() override;
};

}  // namespace game
