#pragma once
// The interface's layout pass and the conversions between screen points and
// rectangles. Once a frame, before the pointer events and again before
// drawing, every root canvas fits itself to its target (the window follows
// resizes this way) and every active rect below it is placed inside its
// parent's rectangle by its anchors, pivot and anchored position. Grid layout
// groups arrange their children first. A rect is placed again only when its
// fields, its transform or its parent's rectangle changed since the last pass.
#include "engine/core/GameObject.h"

namespace engine {
class Canvas;
}

namespace engine::ui {

void LayoutAll();
// One root canvas and everything below it.
void LayoutCanvas(Canvas& canvas);
// Places the rects from the root canvas down to obj, inactive ones included,
// so that obj's position is right before the next pass (for an object about
// to be shown).
void LayoutBranch(GameObject& obj);

// The canvas with no canvas above it that holds obj; null outside interfaces.
Canvas* RootCanvasOf(const GameObject& obj);

// The screen point (pixels, lower-left origin) in the rect's own space
// (pivot-relative canvas units, see RectTransform::rect); false when the
// rect is not under a canvas or its transform cannot be inverted.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& local);
// The other way: a point of the rect's own space on the screen.
bool LocalPointToScreenPoint(const RectTransform& rect, Vec2 local, Vec2& screenPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
// The same for a rect whose root canvas is already known.
bool ScreenPointToLocalPointInRectangle(const Canvas& canvas, const RectTransform& rect, Vec2 screenPoint,
                                        Vec2& local);
// The two halves of that: the screen point on the canvas's plane in world
// space (false when the canvas has no size), and a world point on that plane
// in the rect's own space (false when the rect cannot be inverted). A point
// tested against many rects of one canvas is carried to the world once.
bool ScreenPointToWorldPointOnCanvas(const Canvas& canvas, Vec2 screenPoint, Vec3& world);
bool WorldPointToLocalPointInRectangle(const RectTransform& rect, Vec3 world, Vec2& local);

}  // namespace engine::ui
