#pragma once
// Shows the blurred level (Backdrop, an object with a
// BlureCameraPostFxRenderer) while any of the listed panels is open: the
// shop's window, the in-level menu, the result, dialogs, descriptions. A
// window resized under an open panel gets a new still.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

class BlurBehindPanels : public engine::Component {
    THC_COMPONENT(BlurBehindPanels, engine::Component)
  public:
    std::vector<engine::Ref<engine::GameObject>> Panels;
    engine::Ref<engine::GameObject> Backdrop;

    static void Reflect(engine::TypeBuilder<BlurBehindPanels>& t) {
        t.Field("Panels", &BlurBehindPanels::Panels).Field("Backdrop", &BlurBehindPanels::Backdrop);
    }

  protected:
    // After the frame's updates, before drawing: a panel opened this frame
    // is drawn over its blurred level at once.
    void LateUpdate() override;

  private:
    int width_ = 0, height_ = 0;  // the screen's size when the still was drawn
    bool resized_ = false;
};

}  // namespace game
