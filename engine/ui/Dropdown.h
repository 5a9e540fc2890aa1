#pragma once
// A control that shows the chosen one of a list of texts and, when clicked,
// opens the list below it: a copy of the template (an inactive child laid out
// as the open list with one item) with an item per option, over everything
// else in the canvas, behind it a transparent blocker that closes the list on
// a click outside. Clicking an item chooses it and closes the list. The item
// is the template's object holding a Toggle above itemText (itemText's own
// object when none does); its toggle shows which option is chosen.
#include <string>
#include <vector>

#include "engine/core/BoundEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
    THC_COMPONENT(Dropdown, Selectable)
  public:
    struct OptionData {
        THC_STRUCT(OptionData)
        std::string text;
        static void Reflect(TypeBuilder<OptionData>& t) { t.Field("text", &OptionData::text); }
    };

    Ref<GameObject> template_;
    Ref<Text> captionText;
    Ref<Text> itemText;
    std::vector<OptionData> options;
    BoundEvent<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; listeners hear of a change.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option's text in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(const PointerEventData& e) override;

    static void Reflect(TypeBuilder<Dropdown>& t) {
        t.Field("template", &Dropdown::template_)
            .Field("captionText", &Dropdown::captionText)
            .Field("itemText", &Dropdown::itemText)
            .Field("options", &Dropdown::options)
            .Field("value", &Dropdown::value_)
            .Field("onValueChanged", &Dropdown::onValueChanged);
    }

  protected:
    // Hides the template (also one assigned in code) and shows the caption.
    void Start() override;
    void OnDisable() override;

  private:
    void Set(int v, bool notify);
    // The item of the template and the path from it to its text.
    GameObject* TemplateItem(std::string& textPath) const;
    void FillItems(GameObject& item, const std::string& textPath);

    int value_ = 0;
    Ref<GameObject> list_, blocker_;
};

}  // namespace engine
