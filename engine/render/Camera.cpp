/*
 * Enabled cameras keep themselves in one shared list through OnEnable and OnDisable; main searches
 * it in enabling order and AllCameras hands out a sorted copy. The point conversions are inverses
 * of each other, both built on the camera's position, its pixels per unit and the middle of its
 * target.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

THC_REGISTER_COMPONENT(Camera)

void Camera::OnEnable() {
    Cameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

std::vector<Camera*>& Camera::Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out = Cameras();
    // The stable sort leaves cameras of equal depth in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 c = transform().position();
    float ppu = pixelsPerUnit();
    // With a height of 720 and orthographicSize 5 a unit is 72 pixels, so screen y 432 is (432 -
    // 360) / 72 = 1 unit above the camera.
    return {c.x + (screen.x - pixelWidth() * 0.5f) / ppu, c.y + (screen.y - pixelHeight() * 0.5f) / ppu,
            c.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = transform().position();
    float ppu = pixelsPerUnit();
    return {(world.x - c.x) * ppu + pixelWidth() * 0.5f, (world.y - c.y) * ppu + pixelHeight() * 0.5f,
            world.z - c.z};
}

void Camera::Render() {
    if (targetTexture) RenderCameraToTexture(*this, *targetTexture);
}

CameraView CameraView::Of(const Camera& camera, int width, int height) {
    Vec3 c = camera.transform().position();
    // The scale follows the height passed in, not the camera's own target: size 5 at height 360
    // gives 36 pixels per unit.
    return {{c.x, c.y}, static_cast<float>(height) / (2 * camera.orthographicSize), width, height};
}

}  // namespace engine
