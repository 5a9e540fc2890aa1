#pragma once
// Base of the visible interface elements (images, texts). An element lives
// under a Canvas on an object with a rect transform; the canvas draws its
// elements in hierarchy order, each through Draw.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class RectTransform;

// Handed to Graphic::Draw: where the element's rectangle lands on the target.
struct UiDrawContext {
    DrawList& list;
    // The element's rect space (pivot-relative canvas units) to target pixels.
    Affine2 toPixels;
    // Target pixels per canvas unit (the canvas's scale factor), for
    // rasterising at the shown size.
    float pixelScale = 1;
    // Multiplied into every colour (the alpha of fading groups).
    float alpha = 1;
};

class Graphic : public Component {
    THC_COMPONENT(Graphic, Component)
  public:
    Color color = Color::White();
    // Whether pointer events can hit this element.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on);
    // Moves on whenever an element starts or stops taking clicks.
    static uint64_t raycastTargetChanges() { return raycastTargetChanges_; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object; null outside any canvas.
    Canvas* canvas() const;
    // The element's rectangle in its own rect space (see RectTransform::rect).
    Rect rect() const;

    // Adds what the element shows to the frame.
    virtual void Draw(UiDrawContext& ctx) = 0;

    // True when the screen point (pixels, lower-left origin) lies inside the
    // element's rectangle as drawn.
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // The screen point in the element's rect space; false when it cannot be
    // mapped (no canvas, a degenerate transform).
    bool ScreenToLocal(Vec2 screenPoint, Vec2& local) const;

    static void Reflect(TypeBuilder<Graphic>& t) {
        t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget_);
    }

  protected:
    // An element shown or hidden changes what its canvas draws and hits
    // (elements that override these call them).
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Read in from scene files before the element is first shown, which
    // changes the tree anyway.
    bool raycastTarget_ = true;
    static inline uint64_t raycastTargetChanges_ = 0;
};

}  // namespace engine
