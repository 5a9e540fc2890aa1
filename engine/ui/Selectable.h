#pragma once
// Base of the controls the player works (buttons, toggles, sliders, drop-downs,
// input fields): an interactable flag and a colour transition that tints a
// target element by the control's state. A control that is not interactable
// still covers what lies below it, but ignores the pointer.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class SelectableTransition { None, ColorTint };

}  // namespace engine

THC_ENUM(engine::SelectableTransition, {"None", engine::SelectableTransition::None},
         {"ColorTint", engine::SelectableTransition::ColorTint})

namespace engine {

// Tints multiplied into the target's own colour, one per state.
struct ColorBlock {
    THC_STRUCT(ColorBlock)
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    static void Reflect(TypeBuilder<ColorBlock>& t) {
        t.Field("normalColor", &ColorBlock::normalColor)
            .Field("highlightedColor", &ColorBlock::highlightedColor)
            .Field("pressedColor", &ColorBlock::pressedColor)
            .Field("disabledColor", &ColorBlock::disabledColor)
            .Field("colorMultiplier", &ColorBlock::colorMultiplier);
    }
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
    THC_COMPONENT(Selectable, Component)
  public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Interactable, and enabled on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    void SetInteractable(bool on);
    State currentState() const;

    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    static void Reflect(TypeBuilder<Selectable>& t) {
        t.Field("interactable", &Selectable::interactable)
            .Field("transition", &Selectable::transition)
            .Field("targetGraphic", &Selectable::targetGraphic)
            .Field("colors", &Selectable::colors);
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the interactable flag made by writing the field.
    void Update() override;
    void OnCloned(const Component& original) override;
    // Re-tints the target for the current state.
    void ApplyState();
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

  private:
    bool pointerInside_ = false, pointerDown_ = false;
    State shown_ = State::Normal;
    // The target's colour before the tint, and the tinted colour last set:
    // when the target's colour differs from it, someone else changed the
    // colour and that becomes the new untinted colour.
    Color base_, lastTinted_;
    bool tinted_ = false;
};

}  // namespace engine
