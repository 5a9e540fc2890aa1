#pragma once
// An orthographic camera looking down the z axis. orthographicSize is half
// the visible height in world units. Screen points are pixels with the
// origin at the lower-left corner, y up (as Input reports them); z of a
// screen point is the distance from the camera.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera : public Component {
    THC_COMPONENT(Camera, Component)
  public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // Cameras draw in increasing depth; the later ones over the earlier.
    float depth = 0;
    // Only what lies between these distances in front of the camera is drawn;
    // the level hides objects by moving them behind it.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool Sees(float worldZ) const {
        float d = worldZ - transform().position().z;
        return d >= nearClipPlane && d <= farClipPlane;
    }
    // When set, the camera draws into this texture and not to the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera in drawing order (by depth).
    static void AllCameras(std::vector<Camera*>& out);

    // Size of what the camera draws into: its target texture or the screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
    // Screen pixels per world unit.
    float pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2 * orthographicSize); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    // Draws the scene as this camera sees it into targetTexture at once
    // (nothing happens without a target texture).
    void Render();

    static void Reflect(TypeBuilder<Camera>& t) {
        t.Field("orthographicSize", &Camera::orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("depth", &Camera::depth)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::vector<Camera*>& Cameras();
};

}  // namespace engine
