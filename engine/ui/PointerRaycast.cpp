/*
 * Finds what lies under a screen point by walking the canvases and their graphics from the last
 * drawn to the first, then falling back to the click areas under the main camera's point. The free
 * functions test afresh. RestingPointerRaycast keeps one answer per place in the canvas order and
 * one for the world, and reuses an answer only while the values stored beside it still match. Both
 * go through CanvasesInDrawOrder and RaycastCanvas, so they rank elements alike.
 */
#include "engine/ui/PointerRaycast.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

struct WorldOrder {
    int layer = 0, order = 0;
    float z = 0;
    // True when this one lies over the other.
    bool Above(const WorldOrder& o) const {
        // Each key counts only when the ones before it tie: layer 1 with order 0 lies over layer 0
        // with order 50. Two equal orders are not above each other.
        if (layer != o.layer) return layer > o.layer;
        if (order != o.order) return order > o.order;
        return z < o.z;
    }
};

WorldOrder OrderOf(const Collider2D& c) {
    WorldOrder w;
    if (auto* r = c.GetComponent<Renderer>(); r && r->isActiveAndEnabled()) {
        w.layer = SortingLayers::IndexOf(r->sortingLayerName);
        w.order = r->sortingOrder;
    } else {
        // Without an active renderer the click area ranks as order 0 on the Default layer, and its
        // z still counts.
        w.layer = SortingLayers::IndexOf("Default");
    }
    w.z = c.transform().position().z;
    return w;
}

// The top-most element of one canvas under the point.
Graphic* RaycastCanvas(const Canvas& canvas, Vec2 screenPoint) {
    Vec3 world;
    if (!ScreenPointToWorldPointOnCanvas(canvas, screenPoint, world)) return nullptr;
    const std::vector<Graphic*>& graphics = canvas.GraphicsInDrawOrder();
    // Counts down with an unsigned index: the test comes before the decrement, so an empty list
    // skips the loop and index 0 is still visited.
    for (size_t j = graphics.size(); j-- > 0;) {
        Graphic* g = graphics[j];
        if (!g->raycastTarget()) continue;  // most pictures and texts take no clicks
        RectTransform* rt = g->rectTransform();
        Vec2 local;
        if (rt && WorldPointToLocalPointInRectangle(*rt, world, local) && rt->rect().Contains(local))
            return g;
    }
    return nullptr;
}

std::vector<Canvas*>& CanvasesInDrawOrder() {
    // The caller gets a reference to this one list per thread, and the next call refills it, so it
    // must not be held across another raycast.
    static thread_local std::vector<Canvas*> canvases;  // reused every test
    Canvas::AllInDrawOrder(canvases);
    return canvases;
}

// Bit for bit: a matrix that did not move reads exactly as it did.
bool SameBits(const Mat4& a, const Mat4& b) {
    using Bits = std::array<uint32_t, sizeof(Mat4) / sizeof(uint32_t)>;
    // Comparing bits can only err towards a new test: 0 and -0 count as different.
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

PointerHit HitOn(Graphic* g, Vec2 screenPoint) {
    return {g->gameObject(), {screenPoint.x, screenPoint.y, 0}, true};
}

}  // namespace

Graphic* RaycastInterface(Vec2 screenPoint) {
    const std::vector<Canvas*>& canvases = CanvasesInDrawOrder();
    for (size_t i = canvases.size(); i-- > 0;)
        if (Graphic* g = RaycastCanvas(*canvases[i], screenPoint)) return g;
    return nullptr;
}

Graphic* RestingPointerRaycast::RaycastInterface(Vec2 screenPoint) {
    const std::vector<Canvas*>& canvases = CanvasesInDrawOrder();
    // Answers are kept by place in the draw order, so a reordered canvas fails the pointer
    // comparison below. New places start with a null canvas and match nothing.
    answers_.resize(canvases.size());
    const uint64_t version = GameObject::hierarchyVersion();
    const uint64_t targetChanges = Graphic::raycastTargetChanges();
    Graphic* found = nullptr;
    // Stops at the first hit. Canvases further down keep their older answers, which must pass the
    // same checks when the walk next reaches them.
    for (size_t i = canvases.size(); i-- > 0 && !found;) {
        Canvas& canvas = *canvases[i];
        CanvasAnswer& a = answers_[i];
        // The canvas moves with the objects above it, unseen by the layout.
        const Mat4& canvasToWorld = canvas.gameObject()->transform().localToWorld();
        const bool knowable = canvas.AllGraphicsLaidOut();
        if (knowable && a.canvas == &canvas && a.layoutChanges == canvas.layoutChanges() &&
            a.hierarchyVersion == version && a.point == screenPoint &&
            SameBits(a.canvasToWorld, canvasToWorld) && a.targetChanges == targetChanges) {
            // A stored miss is reused too: the hit is null, so the walk goes on to the next
            // canvas.
            found = a.hit;
            continue;
        }
        found = RaycastCanvas(canvas, screenPoint);
        // An answer taken while some graphics were not laid out is still returned, but the null
        // canvas keeps it from being reused.
        a.canvas = knowable ? &canvas : nullptr;
        a.layoutChanges = canvas.layoutChanges();
        a.hierarchyVersion = version;
        a.point = screenPoint;
        a.canvasToWorld = canvasToWorld;
        a.targetChanges = targetChanges;
        a.hit = found;
        // From here on only the rects holding click-taking elements count.
        if (knowable) canvas.MarkClickTargets();
    }
    return found;
}

PointerHit RestingPointerRaycast::Raycast(Vec2 screenPoint) {
    WorldAnswer& a = world_;
    if (Graphic* g = RaycastInterface(screenPoint)) {
        // Forgetting the world answer here forces a new scan once the interface no longer covers
        // the point.
        a.known = false;
        return HitOn(g, screenPoint);
    }
    const Camera* cam = Camera::main();
    if (!cam) {
        a.known = false;
        return {};
    }
    const Vec3 w = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // The braces are evaluated left to right, so the change counter is read before the scan. A
    // miss is stored as well, as a null hit.
    if (!a.known || a.camera != cam || !(a.point == w) || a.setChanges != Collider2D::setChanges())
        a = {true, cam, w, Collider2D::setChanges(), RaycastWorld(screenPoint)};
    if (a.hit) return {a.hit->gameObject(), w, false};
    return {};
}

Collider2D* RaycastWorld(Vec2 screenPoint, Vec3* worldPoint) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vec3 w = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // Written even when nothing is hit, but left untouched without a main camera.
    if (worldPoint) *worldPoint = w;
    Collider2D* best = nullptr;
    WorldOrder bestOrder;
    for (Collider2D* c : Collider2D::All()) {
        if (!c->isActiveAndEnabled() || !c->OverlapPoint(w.XY())) continue;
        WorldOrder o = OrderOf(*c);
        // On a full tie the click area found first stays, so the order of Collider2D::All()
        // decides.
        if (!best || o.Above(bestOrder)) {
            best = c;
            bestOrder = o;
        }
    }
    return best;
}

PointerHit Raycast(Vec2 screenPoint) {
    if (Graphic* g = RaycastInterface(screenPoint)) return HitOn(g, screenPoint);
    Vec3 w;
    if (Collider2D* c = RaycastWorld(screenPoint, &w)) return {c->gameObject(), w, false};
    return {};
}

}  // namespace engine::ui
