// Typing into an input field: focus, the character filter, the length limit,
// editing keys and the end of an edit.
#include <cctype>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class InputFieldTest : public UiFixture {
  protected:
    // A 300 x 40 field at screen (100, 100) and another element to click at
    // (600, 100).
    void SetUp() override {
        GameObject* canvas = MakeCanvas();
        GameObject* box = MakeImage("Name", canvas, {100, 100}, {300, 40})->gameObject();
        label = MakeRect("Text", box, {0, 0}, {300, 40})->AddComponent<Text>();
        label->SetRaycastTarget(false);
        hint = MakeRect("Placeholder", box, {0, 0}, {300, 40})->AddComponent<Text>();
        hint->SetRaycastTarget(false);
        field = box->AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        field->onEndEdit.Add([this](const std::string& t) { ended.push_back(t); });
        MakeImage("Elsewhere", canvas, {600, 100}, {100, 100});
        Step();
    }
    // The engine outlives this fixture's members: an edit it ends while
    // tearing down must not reach them.
    void TearDown() override { field->onEndEdit.Clear(); }
    void Focus() { Click({200, 120}); }
    void Type(const std::string& s) {
        Input::InjectText(s);
        Step();
    }
    void Press(Key k) {
        Input::InjectKeyDown(k);
        Input::InjectKeyUp(k);
        Step();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, AClickFocusesAndReturnEndsTheEdit) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    Focus();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), field->gameObject());
    Type("Anna");
    EXPECT_EQ(field->text(), "Anna");
    EXPECT_FALSE(hint->enabled());
    Press(Key::Backspace);
    EXPECT_EQ(field->text(), "Ann");
    Press(Key::Left);
    Type("x");
    EXPECT_EQ(field->text(), "Anxn");
    EXPECT_EQ(field->caretPosition(), 3);
    Press(Key::Home);
    Press(Key::Delete);
    EXPECT_EQ(field->text(), "nxn");
    Press(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    EXPECT_EQ(ended, (std::vector<std::string>{"nxn"}));
    Type("more");
    EXPECT_EQ(field->text(), "nxn");
}

TEST_F(InputFieldTest, TheFilterSeesEachCharacterAndTheLimitCountsCharacters) {
    std::vector<int> positions;
    // Digits are refused, Latin letters are raised; others pass.
    field->onValidateInput = [&](const std::string&, int pos, char32_t c) -> char32_t {
        positions.push_back(pos);
        if (c >= '0' && c <= '9') return 0;
        return c < 128 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c;
    };
    field->characterLimit = 5;
    Focus();
    Type("ж1a세bcd");
    EXPECT_EQ(field->text(), "жA세BC");
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 1, 2, 3, 4}));
    Press(Key::Backspace);
    EXPECT_EQ(field->text(), "жA세B");
    // Control characters in typed text are not inserted.
    Type("\t\x7f");
    EXPECT_EQ(field->text(), "жA세B");
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
}

TEST_F(InputFieldTest, TheCaretBlinksAndAClickElsewhereEndsTheEdit) {
    EXPECT_TRUE(hint->enabled());
    Focus();
    Type("ab");
    EXPECT_EQ(label->text, "ab|");
    Step(40);  // past half a blink
    EXPECT_EQ(label->text, "ab");
    Click({650, 150});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(label->text, "ab");
    // A field that is not interactable cannot be focused.
    field->SetInteractable(false);
    Focus();
    EXPECT_FALSE(field->isFocused());
}

TEST(Utf8Text, MalformedBytesReadAsReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string chars;
    };
    for (const Case& c : {Case{"a\xD0\xB6\xEC\x84\xB8\xF0\x9F\x8D\xB0", U"aж세🍰"}, Case{"\xFF", U"\uFFFD"},
                          Case{"\xC0\x80", U"\uFFFD\uFFFD"}, Case{"\xE2\x82", U"\uFFFD\uFFFD"},
                          Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}}) {
        EXPECT_EQ(utf8::Decode(c.bytes), c.chars);
        EXPECT_EQ(utf8::Decode(utf8::Encode(c.chars)), c.chars);
    }
}

}  // namespace
