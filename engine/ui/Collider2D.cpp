/*
 * Decides whether a world point falls inside a click area, and keeps the shared list of enabled
 * areas. Enabling and disabling edit that list and move a counter, so code that remembers the old
 * count can tell the set has changed. The box and polygon tests bring the point into the object's
 * own space through ToShape, while the circle is tested in world space.
 */
#include "engine/ui/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> all;
    return all;
}
}  // namespace

THC_REGISTER_COMPONENT(BoxCollider2D)
THC_REGISTER_COMPONENT(CircleCollider2D)
THC_REGISTER_COMPONENT(PolygonCollider2D)

const std::vector<Collider2D*>& Collider2D::All() {
    return Registry();
}

void Collider2D::OnEnable() {
    Registry().push_back(this);
    ++setChanges_;
}

void Collider2D::OnDisable() {
    std::erase(Registry(), this);
    ++setChanges_;
}

bool Collider2D::ToShape(Vec2 worldPoint, Vec2& local) const {
    // The object's own z puts the point in the object's plane, since the caller gives only x and
    // y.
    Vec3 p = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, transform().position().z});
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    local = p.XY() - offset;
    return true;
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
    Vec2 p;
    return ToShape(worldPoint, p) && std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
    Vec3 s = transform().lossyScale();
    float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    Vec2 centre = transform().TransformPoint({offset.x, offset.y, 0}).XY();
    float r = radius * scale;
    return (worldPoint - centre).SqrLength() <= r * r;
}

bool PolygonCollider2D::OverlapPoint(Vec2 worldPoint) const {
    Vec2 p;
    if (points.size() < 3 || !ToShape(worldPoint, p)) return false;
    // Even-odd rule: count the edges a ray to the right crosses.
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Vec2 a = points[i], b = points[j];
        // The strict comparison on both ends skips level edges, so the division never meets a zero
        // height, and counts a shared corner once. In a square from 0 to 1, the point (0.5, 0.5)
        // crosses only the right edge, at x = 1, and is inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

void PolygonCollider2D::Awake() {
    if (!points.empty()) return;
    auto* sr = GetComponent<SpriteRenderer>();
    if (!sr || !sr->sprite) return;
    const Sprite& s = *sr->sprite;
    Vec2 size = s.size() / s.pixelsPerUnit();
    Vec2 pivot = s.pivot();
    float left = -pivot.x * size.x, right = (1 - pivot.x) * size.x;
    float bottom = -pivot.y * size.y, top = (1 - pivot.y) * size.y;
    // A flipped sprite mirrors about its pivot.
    if (sr->flipX) {
        // With pivot.x 0.25 and width 4, left and right go from -1 and 3 to -3 and 1.
        float mirroredLeft = -right;
        right = -left;
        left = mirroredLeft;
    }
    if (sr->flipY) {
        float mirroredBottom = -top;
        top = -bottom;
        bottom = mirroredBottom;
    }
    points = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

}  // namespace engine
