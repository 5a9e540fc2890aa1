#pragma once
// What lies under a screen point, top-most first: interface elements (the
// canvas with the highest sortingOrder, then the element drawn last: later
// siblings cover earlier ones), and only when none is hit, click areas in the
// world seen through the main camera (the higher sorting layer and order of
// the object's renderer, then the nearer z).
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class Collider2D;
}  // namespace engine

namespace engine::ui {

struct PointerHit {
    GameObject* object = nullptr;
    Vec3 worldPosition;
    bool isInterface = false;
};

// The top-most active, enabled element with raycastTarget under the point.
Graphic* RaycastInterface(Vec2 screenPoint);
// The top-most enabled click area under the point; null without a main camera.
Collider2D* RaycastWorld(Vec2 screenPoint, Vec3* worldPoint = nullptr);
// The interface first, then the world.
PointerHit Raycast(Vec2 screenPoint);

// The same answers for a pointer tested once a frame right after the layout
// pass, with nothing run in between: a canvas whose layout, tree and
// click-taking elements did not change since the last test at the same point
// gives its last answer again instead of testing every element. A panel that
// slides under a resting pointer changes its canvas's layout, so the pointer
// still finds it. The world is tested again when the pointer's point in the
// world moves (the pointer or the camera moved), when click areas are
// enabled or disabled, and after the interface covered the point: a click
// area that walks under a still pointer is heard of when the pointer next
// moves. Presses and releases always test afresh (see Raycast).
class RestingPointerRaycast {
  public:
    PointerHit Raycast(Vec2 screenPoint);

  private:
    struct CanvasAnswer {
        const Canvas* canvas = nullptr;
        uint64_t layoutChanges = 0, hierarchyVersion = 0, targetChanges = 0;
        Vec2 point;
        Mat4 canvasToWorld;
        Graphic* hit = nullptr;
    };
    struct WorldAnswer {
        bool known = false;
        const Camera* camera = nullptr;
        Vec3 point;
        uint64_t setChanges = 0;
        Collider2D* hit = nullptr;
    };
    Graphic* RaycastInterface(Vec2 screenPoint);
    std::vector<CanvasAnswer> answers_;
    WorldAnswer world_;
};

}  // namespace engine::ui
