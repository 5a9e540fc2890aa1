#include "engine/ui/PointerRaycast.h"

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
        w.layer = SortingLayers::IndexOf("Default");
    }
    w.z = c.transform().position().z;
    return w;
}

}  // namespace

Graphic* RaycastInterface(Vec2 screenPoint) {
    static thread_local std::vector<Canvas*> canvases;
    Canvas::AllInDrawOrder(canvases);
    for (size_t i = canvases.size(); i-- > 0;) {
        const Canvas& canvas = *canvases[i];
        Vec3 world;
        if (!ScreenPointToWorldPointOnCanvas(canvas, screenPoint, world)) continue;
        const std::vector<Graphic*>& graphics = canvas.GraphicsInDrawOrder();
        for (size_t j = graphics.size(); j-- > 0;) {
            Graphic* g = graphics[j];
            if (!g->raycastTarget) continue;  // most pictures and texts take no clicks
            RectTransform* rt = g->rectTransform();
            Vec2 local;
            if (rt && WorldPointToLocalPointInRectangle(*rt, world, local) && rt->rect().Contains(local))
                return g;
        }
    }
    return nullptr;
}

Collider2D* RaycastWorld(Vec2 screenPoint, Vec3* worldPoint) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vec3 w = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    if (worldPoint) *worldPoint = w;
    Collider2D* best = nullptr;
    WorldOrder bestOrder;
    for (Collider2D* c : Collider2D::All()) {
        if (!c->isActiveAndEnabled() || !c->OverlapPoint(w.XY())) continue;
        WorldOrder o = OrderOf(*c);
        if (!best || o.Above(bestOrder)) {
            best = c;
            bestOrder = o;
        }
    }
    return best;
}

PointerHit Raycast(Vec2 screenPoint) {
    if (Graphic* g = RaycastInterface(screenPoint))
        return {g->gameObject(), {screenPoint.x, screenPoint.y, 0}, true};
    Vec3 w;
    if (Collider2D* c = RaycastWorld(screenPoint, &w)) return {c->gameObject(), w, false};
    return {};
}

}  // namespace engine::ui
