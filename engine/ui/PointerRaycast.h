#pragma once
// What lies under a screen point, top-most first: interface elements (the
// canvas with the highest sortingOrder, then the element drawn last: later
// siblings cover earlier ones), and only when none is hit, click areas in the
// world seen through the main camera (the higher sorting layer and order of
// the object's renderer, then the nearer z).
#include "engine/core/GameObject.h"

namespace engine {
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

}  // namespace engine::ui
