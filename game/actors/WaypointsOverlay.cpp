/*
 * Adds the waypoint graph to the draw list, and adds nothing without a CWaypoints instance or
 * outside debug builds. Positions are turned into pixels first and the sizes are added after that,
 * so lines and squares keep their thickness at any zoom.
 */
#include "game/actors/WaypointsOverlay.h"

#include <string>

#include "engine/render/DrawList.h"
#include "game/actors/CWaypoints.h"
#include "game/common/CurrentGame.h"

namespace game {

THC_REGISTER_COMPONENT(WaypointsOverlay)

namespace {
constexpr float kLineHalfWidth = 1.5f, kPointHalfSize = 5;

// The exact tags are tested before the search for "isHome", which matches anywhere in the tag, so
// "isHome_HERO" comes out green.
engine::Color ColorOf(const std::string& property) {
    if (property.empty()) return {1, 1, 1, 0.9f};
    if (property == "!") return {0.9f, 0.2f, 0.2f, 1};
    if (property == "isPortal") return {0.6f, 0.3f, 0.9f, 1};
    if (property.find("isHome") != std::string::npos) return {0.2f, 0.8f, 0.3f, 1};
    return {1, 0.6f, 0.1f, 1};
}
}  // namespace

void WaypointsOverlay::AddDrawing(engine::DrawList& list, const engine::CameraView& view) {
    CWaypoints* waypoints = CWaypoints::Instance;
    if (!waypoints || !CurrentGame::isDebugBuild()) return;
    const uint64_t key = SortKey();
    for (const Point& p : waypoints->points) {
        const engine::Vec2 a = view.ToPixels(p.position);
        for (const Point* n : p.neighbours) {
            if (n->point_number < p.point_number) continue;  // each edge once, from its lower end
            const engine::Vec2 b = view.ToPixels(n->position);
            const engine::Vec2 d = (b - a).Normalized();
            const engine::Vec2 side = engine::Vec2{-d.y, d.x} * kLineHalfWidth;
            const engine::Vec2 corners[4] = {a + side, b + side, b - side, a - side};
            list.Quad(nullptr, {}, corners, {1, 1, 1, 0.6f}, key);
        }
    }
    // A second pass, so that the squares are added after all the lines, which share their sort
    // key.
    for (const Point& p : waypoints->points) {
        const engine::Vec2 c = view.ToPixels(p.position);
        const float h = kPointHalfSize;
        const engine::Vec2 corners[4] = {c + engine::Vec2{-h, -h}, c + engine::Vec2{h, -h},
                                         c + engine::Vec2{h, h}, c + engine::Vec2{-h, h}};
        list.Quad(nullptr, {}, corners, ColorOf(p.property), key);
    }
}

}  // namespace game
