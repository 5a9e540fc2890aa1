/*
 * Gathers the elements and rects below a canvas into flat lists, fits the canvas rectangle to the
 * screen or its camera's target, and draws the elements through a canvas-to-pixels transform.
 * Enabled canvases sit in a shared registry, from which AllInDrawOrder picks the roots and sorts
 * them. The element, layout and root lists are rebuilt only when GameObject::hierarchyVersion
 * differs from the one they were built at. Fitting, drawing and coordinate mapping all take their
 * scale from ScaleFactorFor, so they agree on the size of a canvas unit.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Layout.h"

namespace engine {

THC_REGISTER_COMPONENT(Canvas)

namespace {

// Holds plain pointers in the order the canvases were enabled; OnDisable has to take a canvas out
// before it goes away.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

// By the registered type, far cheaper than a dynamic cast over every
// component of every rect.
Graphic* AsGraphic(Component* c) {
    return c->IsA(Graphic::StaticType()) ? static_cast<Graphic*>(c) : nullptr;
}

// laidOut turns false for an element with a rect below an object without
// one, which the layout pass does not walk through.
void CollectGraphics(const GameObject& obj, bool underPlainObject, std::vector<Graphic*>& out,
                     bool& laidOut) {
    // An inactive object ends its whole branch, so its children are never visited.
    if (!obj.activeInHierarchy()) return;
    // An object's own elements go in before its children's, so a parent is drawn behind them.
    for (auto& c : obj.components())
        if (auto* g = AsGraphic(c.get()); g && g->isActiveAndEnabled()) {
            out.push_back(g);
            if (underPlainObject && obj.rectTransform()) laidOut = false;
        }
    // Once a plain object is passed, the flag stays set for everything below it, even under
    // further rects.
    underPlainObject = underPlainObject || !obj.rectTransform();
    for (GameObject* child : obj.children()) CollectGraphics(*child, underPlainObject, out, laidOut);
}

// Rects below an inactive or non-rect object are not laid out.
void CollectLayout(GameObject& obj, uint32_t parent, std::vector<LayoutNode>& out,
                   std::vector<uint32_t>& grids) {
    auto index = static_cast<uint32_t>(out.size());
    LayoutNode& node = out.emplace_back();
    node.rect = obj.rectTransform();
    node.grid = obj.GetComponent<GridLayoutGroup>();
    node.parent = parent;
    if (node.grid) grids.push_back(index);
    for (GameObject* child : obj.children())
        if (child->rectTransform() && child->activeSelf()) CollectLayout(*child, index, out, grids);
    // Reached by index, because the recursion may have grown the vector and left `node` dangling.
    // A canvas with two childless rects gets the ends 3, 2 and 3.
    out[index].end = static_cast<uint32_t>(out.size());
}

// Flattens inner to its x and y axes and its origin, dropping z, then applies outer. The axes are
// directions and take only outer's a and b; the origin goes through Apply.
Affine2 Compose(const Affine2& outer, const Mat4& inner) {
    Affine2 out;
    Vec2 a{inner.m[0][0], inner.m[0][1]}, b{inner.m[1][0], inner.m[1][1]}, t{inner.m[3][0], inner.m[3][1]};
    out.a = outer.a * a.x + outer.b * a.y;
    out.b = outer.a * b.x + outer.b * b.y;
    out.t = outer.Apply(t);
    return out;
}

}  // namespace

void Canvas::Awake() {
    // Without a rect, FitToTarget does nothing and LayoutOrder stays empty.
    if (!gameObject()->rectTransform()) gameObject()->MakeRectTransform();
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    // AllInDrawOrder reads the registry again only when the hierarchy version moves, so each
    // change to the registry is followed by this note.
    GameObject::NoteHierarchyChanged();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    GameObject::NoteHierarchyChanged();
}

float Canvas::ScaleFactorFor(int targetWidth, int targetHeight) const {
    ScaleMemo& m = scaleMemo_;
    // Every value WorkOutScaleFactor reads is compared here; a new input must join both this test
    // and the memo, or a stale factor is returned.
    if (m.width != targetWidth || m.height != targetHeight || m.mode != uiScaleMode ||
        m.match != screenMatchMode || !(m.reference == referenceResolution) ||
        m.matchWidthOrHeight != matchWidthOrHeight || m.scaleFactor != scaleFactor) {
        m = {targetWidth,         targetHeight,
             uiScaleMode,         screenMatchMode,
             referenceResolution, matchWidthOrHeight,
             scaleFactor,         WorkOutScaleFactor(targetWidth, targetHeight)};
    }
    return m.result;
}

float Canvas::WorkOutScaleFactor(int targetWidth, int targetHeight) const {
    // A reference size of zero or less cannot be divided by and falls back to scaleFactor, itself
    // replaced by 1 when not positive, since FitToTarget divides by the result.
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1;
    // Targets count as at least one pixel, which keeps both ratios above zero and their logarithms
    // finite. A 2560x360 target against 1280x720 gives 2 and 0.5: Expand takes 0.5, Shrink takes
    // 2, and an even blend gives 1.
    const float rw = static_cast<float>(std::max(targetWidth, 1)) / referenceResolution.x;
    const float rh = static_cast<float>(std::max(targetHeight, 1)) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend the two ratios in log space, so that halving one and doubling
    // the other cancel out.
    return std::exp2(Lerp(std::log2(rw), std::log2(rh), Clamp01(matchWidthOrHeight)));
}

Camera* Canvas::drawingCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    // A camera that is set but inactive or disabled is passed over for the main camera too. On
    // null, TargetSize uses the screen.
    if (Camera* c = worldCamera.get(); c && c->isActiveAndEnabled()) return c;
    return Camera::main();
}

void Canvas::TargetSize(int& width, int& height) const {
    if (Camera* c = drawingCamera()) {
        width = c->pixelWidth();
        height = c->pixelHeight();
    } else {
        width = Screen::width();
        height = Screen::height();
    }
}

bool Canvas::FitToTarget() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return false;
    int w = 0, h = 0;
    TargetSize(w, h);
    float sf = ScaleFactorFor(w, h);
    const Fit fit{w, h, sf};
    // Unless someone wrote to it, the rect still holds the last fit.
    if (fit == fit_ && !rt->placementDirty()) return false;
    // With both anchors at one point, the size delta is the size itself: 1920x1080 pixels at
    // factor 1.5 become 1280x720 units.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({});
    rt->SetSizeDelta({static_cast<float>(w) / sf, static_cast<float>(h) / sf});
    // Here the rect was only put back after a write; the target and factor are unchanged, so the
    // caller is told false.
    if (fit == fit_) return false;
    fit_ = fit;
    return true;
}

Affine2 Canvas::CanvasToPixels() const {
    int w = 0, h = 0;
    TargetSize(w, h);
    return CanvasToPixels(w, h);
}

Affine2 Canvas::CanvasToPixels(int w, int h) const {
    float sf = ScaleFactorFor(w, h);
    RectTransform* rt = gameObject()->rectTransform();
    Vec2 size = rt ? rt->size() : Vec2{w / sf, h / sf};
    Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
    Affine2 m;
    m.a = {sf, 0};
    // Canvas y points up and pixel y down, hence the minus. For a centred 1280x720 canvas at
    // factor 1.5 on 1920x1080, the origin lands on (960, 540) and the top edge, y 360, on pixel
    // row 0.
    m.b = {0, -sf};
    m.t = {pivot.x * size.x * sf, static_cast<float>(h) - pivot.y * size.y * sf};
    return m;
}

void Canvas::AllInDrawOrder(std::vector<Canvas*>& out) {
    // Which canvases are roots only changes with the tree; their sorting
    // order may change any time, and is compared against the one they were
    // last sorted by.
    static std::vector<Canvas*> roots, sorted;
    static std::vector<int> sortedBy;  // each root's sortingOrder, in roots' order
    static uint64_t rootsVersion = ~uint64_t{0};
    bool same = rootsVersion == GameObject::hierarchyVersion();
    if (!same) {
        roots.clear();
        for (Canvas* c : Registry())
            if (c->isActiveAndEnabled() && ui::RootCanvasOf(*c->gameObject()) == c) roots.push_back(c);
        rootsVersion = GameObject::hierarchyVersion();
    }
    // Skipped after a rebuild of roots, when sortedBy may still have the old length.
    for (size_t i = 0; same && i < roots.size(); ++i) same = roots[i]->sortingOrder == sortedBy[i];
    if (!same) {
        sortedBy.clear();
        for (Canvas* c : roots) sortedBy.push_back(c->sortingOrder);
        // Starts from roots rather than the last sorted list, so ties keep the order of roots
        // whatever earlier sorts did.
        sorted = roots;
        // A stable insertion sort: a handful of canvases, without the
        // buffer a library stable sort allocates each time.
        for (size_t i = 1; i < sorted.size(); ++i)
            for (size_t j = i; j > 0 && sorted[j]->sortingOrder < sorted[j - 1]->sortingOrder; --j)
                std::swap(sorted[j], sorted[j - 1]);
    }
    out = sorted;
}

const std::vector<Graphic*>& Canvas::GraphicsInDrawOrder() const {
    if (graphicsVersion_ != GameObject::hierarchyVersion()) {
        graphics_.clear();
        // Set first, as CollectGraphics only ever turns it false.
        graphicsLaidOut_ = true;
        CollectGraphics(*gameObject(), false, graphics_, graphicsLaidOut_);
        graphicsVersion_ = GameObject::hierarchyVersion();
    }
    return graphics_;
}

std::vector<LayoutNode>& Canvas::LayoutOrder() {
    if (layoutVersion_ != GameObject::hierarchyVersion()) {
        // Rebuilding also drops the layout pass's notes: each node is again not placed and counts
        // as holding a target until the next MarkClickTargets.
        layout_.clear();
        gridNodes_.clear();
        // The canvas node gets parent 0, which is itself.
        if (gameObject()->rectTransform()) CollectLayout(*gameObject(), 0, layout_, gridNodes_);
        layoutVersion_ = GameObject::hierarchyVersion();
    }
    return layout_;
}

void Canvas::MarkClickTargets() {
    std::vector<LayoutNode>& nodes = LayoutOrder();
    for (LayoutNode& n : nodes) n.holdsTarget = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        bool target = false;
        // Only the raycastTarget flag is asked, not whether the element is enabled.
        for (auto& c : nodes[i].rect->gameObject()->components())
            if (auto* g = AsGraphic(c.get()); g && g->raycastTarget()) target = true;
        // Up the chain to the canvas, stopping at a rect already marked.
        for (size_t j = i; target && !nodes[j].holdsTarget; j = nodes[j].parent) {
            // A marked rect already has all its ancestors marked, so each node is marked at most
            // once here.
            nodes[j].holdsTarget = true;
            if (j == 0) break;
        }
    }
    // The canvas counts as a holder even when no element takes clicks.
    if (!nodes.empty()) nodes[0].holdsTarget = true;
}

void Canvas::Draw(DrawList& list) const {
    const std::vector<Graphic*>& graphics = GraphicsInDrawOrder();
    int w = 0, h = 0;
    TargetSize(w, h);
    Affine2 toPixels = CanvasToPixels();
    const Mat4& canvasFromWorld = gameObject()->transform().worldToLocal();
    UiDrawContext ctx{list, {}, ScaleFactorFor(w, h), 1};
    for (Graphic* g : graphics) {
        // Goes from element to world, to canvas, to pixels. Passing through canvas space cancels
        // the canvas's own world transform, so where it stands in the world does not shift the
        // drawing.
        ctx.toPixels = Compose(toPixels, canvasFromWorld * g->transform().localToWorld());
        g->Draw(ctx);
    }
}

}  // namespace engine
