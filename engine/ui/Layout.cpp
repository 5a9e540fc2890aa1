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

void LayoutChildren(GameObject& obj, Vec2 size, Vec2 pivot) {
    ArrangeIfGrid(obj, size);
    for (GameObject* child : obj.children()) {
        RectTransform* rt = child->rectTransform();
        if (!rt || !child->activeSelf()) continue;
        rt->ApplyLayout(size, pivot);
        LayoutChildren(*child, rt->SizeIn(size), rt->pivot);
    }
}

// Canvas space of the canvas object: its own pivot-relative units.
bool RectToCanvas(const RectTransform& rect, const Canvas*& canvas, Mat4& toCanvas) {
    canvas = RootCanvasOf(*rect.gameObject());
    if (!canvas) return false;
    toCanvas = canvas->gameObject()->transform().worldToLocal() * rect.localToWorld();
    return true;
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
    RectTransform* rt = canvas.gameObject()->rectTransform();
    if (rt) LayoutChildren(*canvas.gameObject(), rt->size(), rt->pivot);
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
    const Canvas* canvas = nullptr;
    Mat4 toCanvas;
    if (!RectToCanvas(rect, canvas, toCanvas)) return false;
    Affine2 m = canvas->CanvasToPixels();
    float det = m.a.x * m.b.y - m.b.x * m.a.y;
    if (std::fabs(det) < 1e-12f) return false;
    Vec2 d = FlipY(*canvas, screenPoint) - m.t;
    Vec2 inCanvas{(d.x * m.b.y - m.b.x * d.y) / det, (m.a.x * d.y - d.x * m.a.y) / det};
    Mat4 toRect = toCanvas.AffineInverse();
    Vec3 p = toRect.MultiplyPoint({inCanvas.x, inCanvas.y, 0});
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    local = p.XY();
    return true;
}

bool LocalPointToScreenPoint(const RectTransform& rect, Vec2 local, Vec2& screenPoint) {
    const Canvas* canvas = nullptr;
    Mat4 toCanvas;
    if (!RectToCanvas(rect, canvas, toCanvas)) return false;
    Vec2 inCanvas = toCanvas.MultiplyPoint({local.x, local.y, 0}).XY();
    screenPoint = FlipY(*canvas, canvas->CanvasToPixels().Apply(inCanvas));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

}  // namespace engine::ui
