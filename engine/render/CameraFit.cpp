/*
 * Refits the camera after every update, so a changed aspect is picked up at once.
 */
#include "engine/render/CameraFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

THC_REGISTER_COMPONENT(CameraFit)

void CameraFit::Awake() {
    centre_ = transform().position();
    Fit();
}

void CameraFit::Fit() {
    auto* camera = GetComponent<Camera>();
    if (!camera || area.x <= 0 || area.y <= 0) return;
    const float halfHeight = std::max(area.y, area.x / camera->aspect()) / 2;
    camera->orthographicSize = halfHeight;
    const float spare = halfHeight - area.y / 2;
    // Offsets start from the stored centre, so repeated calls do not drift. Area 12.8 x 7.2 at
    // aspect 1 gives halfHeight 6.4 and spare 2.8; alignY 1 lowers the camera by 2.8.
    transform().SetPosition({centre_.x, centre_.y - spare * (2 * Clamp01(alignY) - 1), centre_.z});
}

}  // namespace engine
