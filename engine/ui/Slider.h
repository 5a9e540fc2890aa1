#pragma once
// A value between minValue and maxValue set by pressing or dragging along the
// slider. The fill rect grows from the start edge to the value and the handle
// sits at the value; both are placed by their anchors, inside their parents.
// Dragging the handle keeps the point where it was grabbed under the pointer.
#include "engine/core/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

}  // namespace engine

THC_ENUM(engine::SliderDirection, {"LeftToRight", engine::SliderDirection::LeftToRight},
         {"RightToLeft", engine::SliderDirection::RightToLeft},
         {"BottomToTop", engine::SliderDirection::BottomToTop},
         {"TopToBottom", engine::SliderDirection::TopToBottom})

namespace engine {

class Slider : public Selectable, public IDragHandler {
    THC_COMPONENT(Slider, Selectable)
  public:
    using Direction = SliderDirection;

    Ref<GameObject> fillRect, handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    BoundEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); listeners hear
    // of a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction of the range, 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    static void Reflect(TypeBuilder<Slider>& t) {
        t.Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("direction", &Slider::direction)
            .Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("value", &Slider::value_)
            .Field("onValueChanged", &Slider::onValueChanged);
    }

  protected:
    void OnEnable() override;
    // Parts assigned in code before the first frame are placed here.
    void Start() override;

  private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    // The rectangle the pointer moves the value across.
    RectTransform* DragArea() const;
    void DragTo(Vec2 screenPoint);
    int axis() const;
    bool reversed() const;

    float value_ = 0;
    Vec2 grabOffset_{};
};

}  // namespace engine
