#pragma once
// The application's focus as two events scene objects can listen to.
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

namespace game {

class OnFocusChangeEventHolder : public engine::Component {
    THC_COMPONENT(OnFocusChangeEventHolder, engine::Component)
  public:
    engine::Event<> OnLoseFocus;
    engine::Event<> OnSetFocus;

  protected:
    void OnApplicationFocus(bool focused) override { (focused ? OnSetFocus : OnLoseFocus).Invoke(); }
};

}  // namespace game
