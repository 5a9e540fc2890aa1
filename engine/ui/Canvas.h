#pragma once
// The root of an interface. A screen-space overlay canvas covers the screen
// and draws over the world; a screen-space camera canvas covers its camera's
// target and draws right after that camera's world. Canvases draw by
// sortingOrder (lower first); inside a canvas elements draw in hierarchy
// order, so later siblings cover earlier ones.
//
// The canvas's rectangle follows the target: with ScaleWithScreenSize one
// canvas unit is target pixels / scale factor, the factor blending between
// width and height ratios to the reference resolution by matchWidthOrHeight
// (0 width, 1 height), or, by screenMatchMode, the smaller of the two ratios
// (Expand: the reference rectangle always fits, as a camera fitting its area
// shows the world) or the larger (Shrink: the reference rectangle always
// fills the target); with ConstantPixelSize the factor is scaleFactor.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

class Graphic;
class GridLayoutGroup;

// The layout pass's view of a canvas: its active rects depth first, each
// after its parent, at index `parent`, the rects below it up to index `end`;
// `grid` is the rect's grid layout group, if it has one.
//
// A rect is placed again when it notes a write (see RectTransform) or its
// parent's size or pivot changed; a branch that noted nothing under a parent
// that kept its size is passed over whole, and so is a still canvas.
struct LayoutNode {
    RectTransform* rect = nullptr;
    GridLayoutGroup* grid = nullptr;
    uint32_t parent = 0, end = 0;

    bool placed = false;   // once laid out since the list was made
    bool resized = false;  // size or pivot changed in this pass
    bool gridOn = false;   // the grid was active and enabled at the last pass
    // A click-taking element sits on this rect or below it, as the last
    // marking found (see Canvas::MarkClickTargets); until then every rect
    // counts.
    bool holdsTarget = true;
    Vec2 size, pivot;
};

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

}  // namespace engine

THC_ENUM(engine::RenderMode, {"ScreenSpaceOverlay", engine::RenderMode::ScreenSpaceOverlay},
         {"ScreenSpaceCamera", engine::RenderMode::ScreenSpaceCamera})
THC_ENUM(engine::ScaleMode, {"ConstantPixelSize", engine::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", engine::ScaleMode::ScaleWithScreenSize})
THC_ENUM(engine::ScreenMatchMode, {"MatchWidthOrHeight", engine::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", engine::ScreenMatchMode::Expand}, {"Shrink", engine::ScreenMatchMode::Shrink})

namespace engine {

class Canvas : public Component {
    THC_COMPONENT(Canvas, Component)
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // ScreenSpaceCamera: the camera the canvas belongs to (the main camera
    // when unset).
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1;  // ConstantPixelSize

    // Target pixels per canvas unit for the current target size.
    float ScaleFactorFor(int targetWidth, int targetHeight) const;
    // The camera whose pass draws this canvas; null for overlays.
    Camera* drawingCamera() const;
    // Pixel size of what the canvas covers (the screen or the camera's target).
    void TargetSize(int& width, int& height) const;
    // Fits the canvas's own rectangle to its target (size in canvas units,
    // centred pivot). The layout pass starts from here every frame; true when
    // the target's size or the scale factor changed since the last fit.
    bool FitToTarget();
    // Maps canvas space (the canvas's own pivot-relative units, y up) to
    // target pixels (top-left origin).
    Affine2 CanvasToPixels() const;
    // The same for a target of the size TargetSize gives.
    Affine2 CanvasToPixels(int targetWidth, int targetHeight) const;

    // Root canvases (no canvas above them) that are enabled and active, in
    // drawing order: by sortingOrder, ties in scene order.
    static void AllInDrawOrder(std::vector<Canvas*>& out);
    // This canvas's active, enabled elements, back to front. The list is
    // kept until the object tree changes; drawing an element must not change
    // the tree.
    const std::vector<Graphic*>& GraphicsInDrawOrder() const;
    // True when every element of the canvas lies on a chain of rects from
    // the canvas down, so the layout pass sees every transform that places
    // it.
    bool AllGraphicsLaidOut() const {
        GraphicsInDrawOrder();
        return graphicsLaidOut_;
    }
    // Moves on with every layout pass that found anything of this canvas
    // changed that can move a click-taking element: a rect holding one
    // placed again, written to or resized, the canvas moved or fitted to
    // another size, a new tree. While it reads as before, those elements
    // stand where they stood (as long as no element's raycastTarget changed
    // since the last marking).
    uint64_t layoutChanges() const { return layoutChanges_; }
    void NoteLayoutChanged() { ++layoutChanges_; }
    // Marks the rects that hold an element with raycastTarget, by the
    // elements' flags as they are now: the other rects may move without
    // moving layoutChanges.
    void MarkClickTargets();
    // Draws every element into the list for a target of the given size.
    void Draw(DrawList& list) const;
    // The canvas and its rects in layout order (node 0 is the canvas), kept
    // until the object tree changes; the layout pass keeps its notes in it.
    std::vector<LayoutNode>& LayoutOrder();
    // The nodes of LayoutOrder that hold a grid layout group (after a call
    // to LayoutOrder).
    const std::vector<uint32_t>& GridNodes() const { return gridNodes_; }

    static void Reflect(TypeBuilder<Canvas>& t) {
        t.Field("renderMode", &Canvas::renderMode)
            .Field("worldCamera", &Canvas::worldCamera)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("uiScaleMode", &Canvas::uiScaleMode)
            .Field("referenceResolution", &Canvas::referenceResolution)
            .Field("screenMatchMode", &Canvas::screenMatchMode)
            .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .Field("scaleFactor", &Canvas::scaleFactor);
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The last factor worked out and what it was worked out from: the layout
    // pass and every hit test ask for it several times a frame, and the
    // blend takes two logarithms and a power.
    struct ScaleMemo {
        int width = -1, height = -1;
        ScaleMode mode{};
        ScreenMatchMode match{};
        Vec2 reference;
        float matchWidthOrHeight = 0, scaleFactor = 0, result = 1;
    };
    float WorkOutScaleFactor(int targetWidth, int targetHeight) const;
    mutable ScaleMemo scaleMemo_;
    mutable std::vector<Graphic*> graphics_;
    mutable uint64_t graphicsVersion_ = ~uint64_t{0};
    mutable bool graphicsLaidOut_ = true;
    struct Fit {
        int width = -1, height = -1;
        float scale = 0;
        bool operator==(const Fit&) const = default;
    } fit_;
    uint64_t layoutChanges_ = 0;
    std::vector<LayoutNode> layout_;
    std::vector<uint32_t> gridNodes_;
    uint64_t layoutVersion_ = ~uint64_t{0};
};

}  // namespace engine
