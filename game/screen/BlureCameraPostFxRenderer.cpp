#include "game/screen/BlureCameraPostFxRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlurredStill.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

THC_REGISTER_COMPONENT(BlureCameraPostFxRenderer)

namespace {

constexpr float kInFront = 0.05f;  // the still's distance beyond the camera's near plane

}  // namespace

void BlureCameraPostFxRenderer::Awake() {
    if (!BgCamera && gameObject()->parent())
        BgCamera = gameObject()->parent()->GetComponent<engine::Camera>();
}

void BlureCameraPostFxRenderer::OnEnable() {
    auto* shown = GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = BgCamera.get();
    if (!shown || !camera) return;
    // The last still must not be in the new one.
    shown->sprite = nullptr;
    // Without a window or a screenshot nobody would see the still: the run
    // only plays, and the panel opens as it would over a drawn one.
    if (engine::Engine::Get().FramesShown()) {
        const int ds = std::max(Downsample, 1);
        const int w = std::max(camera->pixelWidth() / ds, 1), h = std::max(camera->pixelHeight() / ds, 1);
        if (!target_ || target_->width() != w || target_->height() != h) {
            target_ = engine::RenderTexture::Create(w, h);
            tempTexture_ = engine::RenderTexture::Create(w, h);
        }
        engine::RenderBlurredStill(*camera, *target_, *tempTexture_, BlurRadius);
        ++renders;
        // Covering the camera's whole view.
        shown->sprite = engine::Sprite::Create(target_->shared(), h / (2 * camera->orthographicSize));
    }
    // Just beyond the camera's near plane, in front of everything in the world.
    const engine::Vec3 c = camera->transform().position();
    transform().SetPosition({c.x, c.y, c.z + camera->nearClipPlane + kInFront});
    // Everything behind the still is hidden by it: the camera skips it.
    farClipPlane_ = camera->farClipPlane;
    camera->farClipPlane = camera->nearClipPlane + 2 * kInFront;
    clipped_ = true;
}

void BlureCameraPostFxRenderer::OnDisable() {
    if (clipped_ && BgCamera) BgCamera->farClipPlane = farClipPlane_;
    clipped_ = false;
}

}  // namespace game
