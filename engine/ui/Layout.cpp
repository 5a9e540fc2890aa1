#include "engine/ui/Layout.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"

namespace engine::ui {
namespace {

void ArrangeIfGrid(GameObject& obj, Vec2 size) {
    auto* grid = obj.GetComponent<GridLayoutGroup>();
    if (grid && grid->isActiveAndEnabled()) grid->ArrangeChildren(size);
}

// Places every node below the first inside its parent's rectangle, parents
// before children and a grid's children just after the grid has arranged
// them: the order of a walk down the tree, without the recursion. A node is
// placed again only when something it is placed from changed since the last
// pass: its fields, its transform (written by someone else), or its parent's
// size or pivot. Grids arrange every pass; the children they move show it in
// their fields.
// True when a rect holding a click-taking element was placed again or the
// canvas itself moved.
bool LayoutNodes(std::vector<LayoutNode>& nodes) {
    LayoutNode& top = nodes[0];
    const Vec2 topSize = top.rect->size();
    top.resized = !top.placed || !(topSize == top.size) || !(top.rect->pivot == top.pivot);
    bool changed = top.resized || top.rect->writeStamp() != top.stamp;
    top.placed = true;
    top.size = topSize;
    top.pivot = top.rect->pivot;
    top.stamp = top.rect->writeStamp();
    const size_t count = nodes.size();
    LayoutNode* node = nodes.data();
    for (size_t i = 0; i < count; ++i) {
        LayoutNode& n = node[i];
        if (i > 0) {
            const LayoutNode& p = node[n.parent];
            RectTransform& rt = *n.rect;
            const RectPlacement from = RectPlacement::Of(rt);
            if (p.resized || !n.placed || rt.writeStamp() != n.stamp || !(from == n.from)) {
                rt.ApplyLayout(p.size, p.pivot);
                const Vec2 size = rt.SizeIn(p.size);
                n.resized = !n.placed || !(size == n.size) || !(rt.pivot == n.pivot);
                n.placed = true;
                n.from = from;
                n.stamp = rt.writeStamp();
                n.size = size;
                n.pivot = rt.pivot;
                changed = changed || n.holdsTarget;
            } else {
                n.resized = false;
            }
        }
        if (GridLayoutGroup* grid = n.grid; grid && grid->isActiveAndEnabled()) grid->ArrangeChildren(n.size);
    }
    return changed;
}

// Canvas space of the canvas object: its own pivot-relative units.
Mat4 RectToCanvas(const Canvas& canvas, const RectTransform& rect) {
    return canvas.gameObject()->transform().worldToLocal() * rect.localToWorld();
}

// Target pixels (top-left origin) to screen points (lower-left origin).
Vec2 FlipY(const Canvas& canvas, Vec2 p) {
    int w = 0, h = 0;
    canvas.TargetSize(w, h);
    return {p.x, static_cast<float>(h) - p.y};
}

}  // namespace

void LayoutAll() {
    static thread_local std::vector<Canvas*> canvases;  // reused every frame
    Canvas::AllInDrawOrder(canvases);
    for (Canvas* c : canvases) LayoutCanvas(*c);
}

void LayoutCanvas(Canvas& canvas) {
    bool changed = canvas.FitToTarget();
    std::vector<LayoutNode>& nodes = canvas.LayoutOrder();
    if (!nodes.empty() && LayoutNodes(nodes)) changed = true;
    if (changed) canvas.NoteLayoutChanged();
}

void LayoutBranch(GameObject& obj) {
    std::vector<GameObject*> chain;
    for (GameObject* o = &obj; o && o->rectTransform(); o = o->parent()) chain.push_back(o);
    for (size_t i = chain.size(); i-- > 1;) {
        GameObject* parent = chain[i];
        RectTransform* prt = parent->rectTransform();
        Vec2 size = prt->size();
        ArrangeIfGrid(*parent, size);
        chain[i - 1]->rectTransform()->ApplyLayout(size, prt->pivot);
    }
}

Canvas* RootCanvasOf(const GameObject& obj) {
    Canvas* found = nullptr;
    for (const GameObject* o = &obj; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& local) {
    const Canvas* canvas = RootCanvasOf(*rect.gameObject());
    return canvas && ScreenPointToLocalPointInRectangle(*canvas, rect, screenPoint, local);
}

bool ScreenPointToWorldPointOnCanvas(const Canvas& canvas, Vec2 screenPoint, Vec3& world) {
    int w = 0, h = 0;
    canvas.TargetSize(w, h);
    Affine2 m = canvas.CanvasToPixels(w, h);
    float det = m.a.x * m.b.y - m.b.x * m.a.y;
    if (std::fabs(det) < 1e-12f) return false;
    Vec2 d = Vec2{screenPoint.x, static_cast<float>(h) - screenPoint.y} - m.t;
    Vec2 inCanvas{(d.x * m.b.y - m.b.x * d.y) / det, (m.a.x * d.y - d.x * m.a.y) / det};
    world = canvas.gameObject()->transform().localToWorld().MultiplyPoint({inCanvas.x, inCanvas.y, 0});
    return true;
}

bool WorldPointToLocalPointInRectangle(const RectTransform& rect, Vec3 world, Vec2& local) {
    Vec3 p = rect.worldToLocal().MultiplyPoint(world);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    local = p.XY();
    return true;
}

bool ScreenPointToLocalPointInRectangle(const Canvas& canvas, const RectTransform& rect, Vec2 screenPoint,
                                        Vec2& local) {
    Vec3 world;
    return ScreenPointToWorldPointOnCanvas(canvas, screenPoint, world) &&
           WorldPointToLocalPointInRectangle(rect, world, local);
}

bool LocalPointToScreenPoint(const RectTransform& rect, Vec2 local, Vec2& screenPoint) {
    const Canvas* canvas = RootCanvasOf(*rect.gameObject());
    if (!canvas) return false;
    Vec2 inCanvas = RectToCanvas(*canvas, rect).MultiplyPoint({local.x, local.y, 0}).XY();
    screenPoint = FlipY(*canvas, canvas->CanvasToPixels().Apply(inCanvas));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

}  // namespace engine::ui
