#pragma once
// The blurred level behind a panel. While this object is active, its sprite
// shows a still of what BgCamera saw when it was switched on, blurred, over
// the whole view and in front of everything in the world, and the camera
// draws nothing behind it: the level is drawn once per opening, not every
// frame. BlurBehindPanels switches it on and off with the panels. In a run
// whose frames nobody sees the still is not drawn; everything else is the
// same, so play does not change.
#include <memory>

#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace game {

class BlureCameraPostFxRenderer : public engine::Component {
    THC_COMPONENT(BlureCameraPostFxRenderer, engine::Component)
  public:
    // The camera whose view is blurred; the parent's camera when unset.
    engine::Ref<engine::Camera> BgCamera;
    // The still is this many times smaller than the screen each way.
    int Downsample = 4;
    // Blur radius, in pixels of the still.
    int BlurRadius = 3;
    // How many stills were rendered (one per opening while frames are seen).
    int renders = 0;

    static void Reflect(engine::TypeBuilder<BlureCameraPostFxRenderer>& t) {
        t.Field("BgCamera", &BlureCameraPostFxRenderer::BgCamera)
            .Field("Downsample", &BlureCameraPostFxRenderer::Downsample)
            .Field("BlurRadius", &BlureCameraPostFxRenderer::BlurRadius);
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<engine::RenderTexture> target_, tempTexture_;
    float farClipPlane_ = 0;
    bool clipped_ = false;
};

}  // namespace game
