#pragma once
// Shows the blurred level (Backdrop, an object with a
// BlureCameraPostFxRenderer) while any panel that covers the level is open:
// the shop's buying window, the in-level menu, the result, the story dialog
// and the level description. The panels are found by their kind in the
// scene when it starts, so no level lists them. A window resized under an
// open panel gets a new still.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

class Dialog;

class BlurBehindPanels : public engine::Component {
    THC_COMPONENT(BlurBehindPanels, engine::Component)
  public:
    engine::Ref<engine::GameObject> Backdrop;

    static void Reflect(engine::TypeBuilder<BlurBehindPanels>& t) {
        t.Field("Backdrop", &BlurBehindPanels::Backdrop);
    }

  protected:
    void Start() override;
    // After the frame's updates, before drawing: a panel opened this frame
    // is drawn over its blurred level at once.
    void LateUpdate() override;

  private:
    // The panels that cover the level while their object is active, and the
    // story dialogs, which cover it while a line is up.
    std::vector<engine::Ref<engine::GameObject>> panels_;
    std::vector<engine::Ref<Dialog>> dialogs_;
    int width_ = 0, height_ = 0;  // the screen's size when the still was drawn
    bool resized_ = false;
};

}  // namespace game
