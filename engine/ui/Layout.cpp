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

// A grid set up anew (or switched on) arranges its children again in the
// next pass, as if they had been written to.
void NoteRearrangedGrids(Canvas& canvas, std::vector<LayoutNode>& nodes) {
    for (uint32_t i : canvas.GridNodes()) {
        LayoutNode& n = nodes[i];
        const bool on = n.grid->isActiveAndEnabled();
        if (on && (!n.gridOn || n.grid->ChangedSinceArranged())) n.rect->NoteLayoutWrite();
        n.gridOn = on;
    }
}

// Places every node below the first inside its parent's rectangle, parents
// before children and a grid's children just after the grid has arranged
// them: the order of a walk down the tree, without the recursion. A node is
// placed again only when it noted a write since the last pass or its
// parent's size or pivot changed; a branch with nothing noted under a parent
// of the same size is passed over whole, a still canvas at its first node.
// True when a rect holding a click-taking element was placed again or the
// canvas itself moved.
bool LayoutNodes(std::vector<LayoutNode>& nodes) {
    LayoutNode* node = nodes.data();
    LayoutNode& top = node[0];
    RectTransform& topRect = *top.rect;
    if (top.placed && !topRect.branchDirty()) return false;
    const Vec2 topSize = topRect.size();
    top.resized = !top.placed || !(topSize == top.size) || !(topRect.pivot() == top.pivot);
    bool changed = top.resized || topRect.placementDirty();
    top.placed = true;
    top.size = topSize;
    top.pivot = topRect.pivot();
    const auto count = static_cast<uint32_t>(nodes.size());
    for (uint32_t i = 0; i < count; ++i) {
        LayoutNode& n = node[i];
        RectTransform& rt = *n.rect;
        if (i > 0) {
            const LayoutNode& p = node[n.parent];
            if (n.placed && !p.resized && !rt.branchDirty()) {
                i = n.end - 1;  // nothing below moved
                continue;
            }
            // Writes from here on (the rect's own move, a grid's cells)
            // stop at this rect, which is laid out below.
            rt.OpenForLayout();
            if (!n.placed || p.resized || rt.placementDirty()) {
                rt.ApplyLayout(p.size, p.pivot);
                const Vec2 size = rt.SizeIn(p.size);
                n.resized = !n.placed || !(size == n.size) || !(rt.pivot() == n.pivot);
                n.placed = true;
                n.size = size;
                n.pivot = rt.pivot();
                changed = changed || n.holdsTarget;
            } else {
                n.resized = false;
            }
        } else {
            rt.OpenForLayout();
        }
        if (GridLayoutGroup* grid = n.grid; grid && grid->isActiveAndEnabled()) grid->ArrangeChildren(n.size);
        rt.MarkLaidOut();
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
    if (nodes.empty()) return;
    NoteRearrangedGrids(canvas, nodes);
    if (LayoutNodes(nodes)) changed = true;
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
        chain[i - 1]->rectTransform()->ApplyLayout(size, prt->pivot());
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
