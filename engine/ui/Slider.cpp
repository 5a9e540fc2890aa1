/*
 * Turns presses and drags into a value and shows it through the anchors of the fill and the
 * handle. DragTo makes a fraction of the drag area, which passes through SetNormalizedValue to
 * Set, where the value is clamped, compared, stored, shown and then announced. OnPointerDown comes
 * before the drags of a press, because it sets the grab offset they subtract.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {
float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

THC_REGISTER_COMPONENT(Slider)

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::Clamped(float v) const {
    // The range may run backwards: with minValue 10 and maxValue 0, the value 10 is fraction 0 and
    // the value 0 is fraction 1.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (std::fabs(maxValue - minValue) < 1e-6f) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Lerp(minValue, maxValue, Clamp01(n)));
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    // A drag within one whole-number step ends here, so listeners hear of each step once.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The value is also a reflected field that can be written without Set, so it is clamped here,
    // without telling listeners.
    value_ = Clamped(value_);
    UpdateVisuals();
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (GameObject* fill = fillRect.get(); fill && fill->rectTransform()) {
        RectTransform& rt = *fill->rectTransform();
        Vec2 mn{0, 0}, mx{1, 1};
        // At fraction 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (reversed())
            Along(mn, a) = 1 - n;
        else
            Along(mx, a) = n;
        rt.SetAnchors(mn, mx);
    }
    if (GameObject* handle = handleRect.get(); handle && handle->rectTransform()) {
        Vec2 mn{0, 0}, mx{1, 1};
        Along(mn, a) = Along(mx, a) = reversed() ? 1 - n : n;
        handle->rectTransform()->SetAnchors(mn, mx);
    }
}

RectTransform* Slider::DragArea() const {
    // The handle's anchors are fractions of its parent, so measuring the pointer in that same
    // rectangle keeps the two together.
    for (GameObject* part : {handleRect.get(), fillRect.get()})
        if (part && part->parent() && part->parent()->rectTransform()) return part->parent()->rectTransform();
    return gameObject()->rectTransform();
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    grabOffset_ = {};
    // Pressing the handle grabs it where it was pressed; pressing elsewhere
    // jumps the value there.
    GameObject* handle = handleRect.get();
    Vec2 local;
    if (handle && handle->rectTransform() &&
        ui::RectangleContainsScreenPoint(*handle->rectTransform(), e.position) &&
        ui::ScreenPointToLocalPointInRectangle(*handle->rectTransform(), e.position, local))
        grabOffset_ = local - handle->rectTransform()->rect().Center();
    DragTo(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) DragTo(e.position);
}

void Slider::DragTo(Vec2 screenPoint) {
    RectTransform* area = DragArea();
    Vec2 local;
    if (!area || !ui::ScreenPointToLocalPointInRectangle(*area, screenPoint, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0) return;
    const float start = a == 0 ? r.x : r.y;
    // With local 30, grab offset 5, start -50 and length 200, this is (30 - 5 + 50) / 200 = 0.375,
    // or 0.625 when reversed.
    const float t = Clamp01((Along(local, a) - Along(grabOffset_, a) - start) / length);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

}  // namespace engine
