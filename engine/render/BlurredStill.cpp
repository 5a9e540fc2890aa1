/*
 * Draws the camera into target and blurs it through temp, so the finished still is in target and
 * temp keeps the half-blurred one.
 */
#include "engine/render/BlurredStill.h"

#include "engine/render/Blur.h"
#include "engine/render/FrameRenderer.h"

namespace engine {

void RenderBlurredStill(const Camera& camera, RenderTexture& target, RenderTexture& temp, int radius) {
    RenderCameraToTexture(camera, target);
    Blur::Pass(target.pixels(), temp.pixels(), radius, true);
    Blur::Pass(temp.pixels(), target.pixels(), radius, false);
}

}  // namespace engine
