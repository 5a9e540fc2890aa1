/*
 * Edits one line of text held in two forms: text_ in UTF-8 for callers and listeners, chars_ as
 * code points for editing, with caret_ an index from 0 to chars_.size(). A press asks EventSystem
 * to select the object; OnSelect and OnDeselect then start and end the edit. While focused, Update
 * passes typed characters to Type, then keys to HandleKeys, and Show writes the result to the
 * label. Edits alter chars_ first, and text_ is encoded from it.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

THC_REGISTER_COMPONENT(InputField)

void InputField::Set(const std::string& t, bool notify) {
    std::u32string chars = utf8::Decode(t);
    // The limit counts code points, not bytes, so a cut never splits a UTF-8 sequence.
    if (characterLimit > 0 && chars.size() > static_cast<size_t>(characterLimit))
        chars.resize(static_cast<size_t>(characterLimit));
    std::string clean = utf8::Encode(chars);
    // Compared after the cut: text that differs only beyond the limit raises no event and leaves
    // the caret alone.
    if (clean == text_) return;
    text_ = std::move(clean);
    chars_ = std::move(chars);
    // Clamped before listeners and Show run, since Show inserts the caret mark at this index.
    caret_ = std::min(caret_, static_cast<int>(chars_.size()));
    if (notify) onValueChanged.Invoke(text_);
    Show();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caret_ = static_cast<int>(chars_.size());
    focusTime_ = Time::unscaledTime();
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit is raised, so a listener that deactivates the field again returns
    // at once and the event is not repeated.
    focused_ = false;
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // A text from the scene file may be longer than the limit.
    chars_ = utf8::Decode(text_);
    // Set returns early when the text already fits, so chars_ is decoded beforehand and the caret
    // and label are brought up to date afterwards.
    Set(text_, false);
    caret_ = std::min(caret_, static_cast<int>(chars_.size()));
    Show();
}

void InputField::OnDisable() {
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    // Covers a field focused through ActivateInputField without being selected; if the edit has
    // already ended, this does nothing.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Typed text goes in before the keys are handled, so characters arriving in the same frame as
    // Return still belong to the edit.
    Type(Input::inputString());
    HandleKeys();
    Show();
}

void InputField::Type(const std::string& typed) {
    if (typed.empty()) return;
    bool changed = false;
    for (char32_t c : utf8::Decode(typed)) {
        // Control characters come as keys, not as text.
        if (c < 0x20 || c == 0x7F) continue;
        if (characterLimit > 0 && chars_.size() >= static_cast<size_t>(characterLimit)) break;
        if (onValidateInput) c = onValidateInput(text_, caret_, c);
        if (c == 0) continue;
        chars_.insert(chars_.begin() + caret_, c);
        ++caret_;
        // Encoded after each insertion so that onValidateInput sees the earlier characters of the
        // same batch; onValueChanged is raised once, after the loop.
        text_ = utf8::Encode(chars_);
        changed = true;
    }
    if (changed) Changed();
}

void InputField::HandleKeys() {
    if (Input::GetKeyDown(Key::Backspace) && caret_ > 0) {
        // The caret steps back first: at 3 it becomes 2, and the character at index 2 is removed.
        chars_.erase(chars_.begin() + --caret_);
        Changed();
    }
    if (Input::GetKeyDown(Key::Delete) && caret_ < static_cast<int>(chars_.size())) {
        chars_.erase(chars_.begin() + caret_);
        Changed();
    }
    if (Input::GetKeyDown(Key::Left) && caret_ > 0) --caret_;
    if (Input::GetKeyDown(Key::Right) && caret_ < static_cast<int>(chars_.size())) ++caret_;
    if (Input::GetKeyDown(Key::Home)) caret_ = 0;
    if (Input::GetKeyDown(Key::End)) caret_ = static_cast<int>(chars_.size());
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) {
        if (EventSystem::currentSelectedGameObject() == gameObject())
            EventSystem::SetSelectedGameObject(nullptr);
        else
            DeactivateInputField();
    }
}

void InputField::Changed() {
    text_ = utf8::Encode(chars_);
    focusTime_ = Time::unscaledTime();  // the caret shows while typing
    onValueChanged.Invoke(text_);
}

bool InputField::CaretVisible() const {
    if (!focused_) return false;
    if (caretBlinkRate <= 0) return true;
    const double period = 1.0 / caretBlinkRate;
    // Visible for the first half of each period: a rate of 2 gives 0.25 s on, 0.25 s off, counted
    // from the last focus or edit.
    return std::fmod(Time::unscaledTime() - focusTime_, period) < period * 0.5;
}

void InputField::Show() {
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
    Text* label = textComponent.get();
    if (!label) return;
    std::string shown = text_;
    if (CaretVisible()) {
        // The mark goes into a copy, so it never enters the text: "ab" with the caret at 1 shows
        // as "a|b".
        std::u32string withCaret = chars_;
        withCaret.insert(withCaret.begin() + caret_, U'|');
        shown = utf8::Encode(withCaret);
    }
    if (label->text != shown) label->text = shown;
}

}  // namespace engine
