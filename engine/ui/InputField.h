#pragma once
// A one-line text the player types into. A press focuses it (it becomes the
// selected object); while focused it takes the typed characters at the caret,
// each passed through onValidateInput (which may change it or refuse it by
// returning 0) and refused beyond characterLimit characters (0: no limit).
// Backspace and Delete remove, Left, Right, Home and End move the caret,
// Return ends the edit. Ending the edit, or focusing anything else, raises
// onEndEdit. The text component shows the text with a blinking caret while
// focused; the placeholder shows while the text is empty.
#include <functional>
#include <string>

#include "engine/core/BoundEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
    THC_COMPONENT(InputField, Selectable)
  public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    float caretBlinkRate = 0.85f;  // blinks per second of real time
    // (text so far, caret position in characters, typed character) -> the
    // character to insert, or 0 to drop it.
    std::function<char32_t(const std::string& text, int pos, char32_t ch)> onValidateInput;
    BoundEvent<const std::string&> onValueChanged;
    BoundEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; listeners hear of a change.
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    bool isFocused() const { return focused_; }
    // In characters, 0 before the first one.
    int caretPosition() const { return caret_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(const PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    static void Reflect(TypeBuilder<InputField>& t) {
        t.Field("textComponent", &InputField::textComponent)
            .Field("placeholder", &InputField::placeholder)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("caretBlinkRate", &InputField::caretBlinkRate)
            .Field("text", &InputField::text_)
            .Field("onValueChanged", &InputField::onValueChanged)
            .Field("onEndEdit", &InputField::onEndEdit);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Set(const std::string& t, bool notify);
    void Type(const std::string& typed);
    void HandleKeys();
    void Changed();
    void Show();
    bool CaretVisible() const;

    std::string text_;
    std::u32string chars_;  // text_ as characters, for editing
    int caret_ = 0;
    bool focused_ = false;
    double focusTime_ = 0;
};

}  // namespace engine
