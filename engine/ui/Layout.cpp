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

// Every node's rectangle, as its children see it.
struct Placed {
    Vec2 size, pivot;
};

// Places every node below the first inside its parent's rectangle, parents
// before children and a grid's children just after the grid has arranged
// them: the order of a walk down the tree, without the recursion.
void LayoutNodes(const std::vector<LayoutNode>& nodes) {
    static thread_local std::vector<Placed> placed;  // reused every frame
    placed.resize(nodes.size());
    RectTransform* top = nodes[0].rect;
    placed[0] = {top->size(), top->pivot};
    for (size_t i = 0; i < nodes.size(); ++i) {
        const LayoutNode& n = nodes[i];
        if (i > 0) {
            const Placed& p = placed[n.parent];
            n.rect->ApplyLayout(p.size, p.pivot);
            placed[i] = {n.rect->SizeIn(p.size), n.rect->pivot};
        }
        if (GridLayoutGroup* grid = n.grid; grid && grid->isActiveAndEnabled())
            grid->ArrangeChildren(placed[i].size);
    }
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
    canvas.FitToTarget();
    const std::vector<LayoutNode>& nodes = canvas.LayoutOrder();
    if (!nodes.empty()) LayoutNodes(nodes);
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
    Affine2 m = canvas.CanvasToPixels();
    float det = m.a.x * m.b.y - m.b.x * m.a.y;
    if (std::fabs(det) < 1e-12f) return false;
    Vec2 d = FlipY(canvas, screenPoint) - m.t;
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
