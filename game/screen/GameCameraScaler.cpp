/*
 * Turns the camera's pixel size into a visible height and an offset, then applies both to the
 * camera. ViewFor only calculates; SetNewScale applies its result and remembers the pixel size,
 * which LateUpdate compares to decide when to repeat the work.
 */
#include "game/screen/GameCameraScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/shell/GameController.h"

namespace game {

THC_REGISTER_COMPONENT(GameCameraScaler)

GameCameraScaler::View GameCameraScaler::ViewFor(int w, int h, bool square) const {
    View v;
    const float maxHeight = MaxRect.height;
    if (w <= 0 || h <= 0 || maxHeight <= 0) {
        v.height = std::max(maxHeight, 1.f);
        return v;
    }
    // The visible height at which the art right of the strip is as wide as
    // MinRect. A screen so narrow that the strip takes all of it gets the
    // largest view.
    const double across = static_cast<double>(w) / h - UIwidth / maxHeight;
    // With the default rectangles and strip, 1920 x 1080 gives 1.778 - 0.278 = 1.5, so 1280 / 1.5
    // rounds up to 854; the 720 of MaxRect then caps the view.
    float need = across > 1e-6 ? static_cast<float>(std::ceil(MinRect.width / across)) : maxHeight;
    need = std::max(need, MinRect.height);
    const float preferred = need < static_cast<float>(h) ? static_cast<float>(h) : maxHeight;
    v.height = std::min(preferred + (need - preferred) * engine::Clamp01(Jackal), maxHeight);
    if (square) return v;
    // Moving left by half the strip's width centres the view's middle in the area right of the
    // strip.
    v.dx = -(v.height / maxHeight) * UIwidth / 2;
    const float spare = (maxHeight - v.height) / 2;
    // Half the hidden height is the furthest the view can rise before its top passes MaxRect's.
    v.dy = spare < 0 ? 0 : std::min(spare, MinRect.y);
    return v;
}

void GameCameraScaler::Awake() {
    origin_ = transform().position();
}

void GameCameraScaler::SetNewScale() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    width_ = camera->pixelWidth();
    height_ = camera->pixelHeight();
    const View v = ViewFor(width_, height_, GameController::isSquareScreen);
    camera->orthographicSize = v.orthographicSize();
    // Added to the starting position, not the current one, so repeated calls do not drift.
    transform().SetPosition({origin_.x + v.dx / 100, origin_.y + v.dy / 100, origin_.z});
}

void GameCameraScaler::LateUpdate() {
    auto* camera = GetComponent<engine::Camera>();
    if (camera && (camera->pixelWidth() != width_ || camera->pixelHeight() != height_)) SetNewScale();
}

}  // namespace game
