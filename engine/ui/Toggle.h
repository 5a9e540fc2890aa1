#pragma once
// An on/off control: a click flips it, the graphic (a check mark) shows while
// it is on, and onValueChanged hears every change. In a group, turning one on
// turns the others off.
#include "engine/core/BoundEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
    THC_COMPONENT(Toggle, Selectable)
  public:
    Ref<Graphic> graphic;
    BoundEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(const PointerEventData& e) override;

    static void Reflect(TypeBuilder<Toggle>& t) {
        t.Field("isOn", &Toggle::isOn_)
            .Field("graphic", &Toggle::graphic)
            .Field("group", &Toggle::group_)
            .Field("onValueChanged", &Toggle::onValueChanged);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
