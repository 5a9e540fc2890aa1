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
// still finds it. The world is tested every time: its click areas move
// without the interface knowing.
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
    Graphic* RaycastInterface(Vec2 screenPoint);
    std::vector<CanvasAnswer> answers_;
};

}  // namespace engine::ui
