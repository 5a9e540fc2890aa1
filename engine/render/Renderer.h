#pragma once
// Base of everything drawn in the world (sprites, particles): a sorting layer
// by name, an order inside the layer, and the hook that adds the frame's
// commands. Depth comes from the object's z: larger z is farther.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

class Camera;
class DrawList;

// What a renderer needs to know of the camera it is drawn for.
struct CameraView {
    Vec2 center;          // world point at the middle of the target
    float pixelsPerUnit;  // screen pixels per world unit
    int width, height;    // target size in pixels

    // World point to target pixels, top-left origin.
    Vec2 ToPixels(Vec3 world) const {
        return {(world.x - center.x) * pixelsPerUnit + width * 0.5f,
                height * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    static CameraView Of(const Camera& camera, int width, int height);
};

class Renderer : public Component {
    THC_COMPONENT(Renderer, Component)
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual void AddDrawing(DrawList& list, const CameraView& view) = 0;
    // Every enabled renderer on an active object of the loaded scenes.
    static const std::vector<Renderer*>& All();

    static void Reflect(TypeBuilder<Renderer>& t) {
        t.Field("sortingLayerName", &Renderer::sortingLayerName)
            .Field("sortingOrder", &Renderer::sortingOrder);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    uint64_t SortKey() const;
};

}  // namespace engine
