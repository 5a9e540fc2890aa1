#pragma once
// Keeps a world rectangle in view whatever the shape of the screen. The
// rectangle is `area` world units wide and high, centred where the camera
// stands when the scene starts. On screens narrower than the rectangle the
// camera zooms out until its whole width fits; the extra height goes below
// the rectangle (alignY 1, its top edge stays at the top of the view), above
// it (alignY 0) or anywhere between. On wider screens the camera shows the
// rectangle's full height and more at the sides, as it always does.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class Camera;

class CameraFit : public Component {
    THC_COMPONENT(CameraFit, Component)
  public:
    Vec2 area{12.8f, 7.2f};
    float alignY = 0.5f;

    // Sets the camera's size and height for the current screen.
    void Fit();

    static void Reflect(TypeBuilder<CameraFit>& t) {
        t.Field("area", &CameraFit::area).Field("alignY", &CameraFit::alignY);
    }

  protected:
    void Awake() override;
    void LateUpdate() override { Fit(); }

  private:
    Vec3 centre_;
};

}  // namespace engine
