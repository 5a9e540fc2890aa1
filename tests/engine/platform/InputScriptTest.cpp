// Scripted input: lines parsed strictly, fed at their second of the run,
// clicks on named objects landing where a player's pointer would.
#include "engine/platform/InputScript.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::InputEvent;
using engine::InputScript;

TEST(InputScriptFile, RefusesBadLinesNamingFileAndLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"soon click 1 2", "script:1: 'soon' is not a time"},
        {"-1 click 1 2", "is not a time"},
        {"1 jump", "unknown event 'jump'"},
        {"1", "no event after the time"},
        {"1 key Hyper", "unknown key 'Hyper'"},
        {"1 down 5", "down needs X Y"},
        {"1 move 5 6 7", "move needs X Y"},
        {"1 click", "click needs an object path or X Y"},
        {"1 focus maybe", "focus needs 'lost' or 'gained'"},
        {"1 text", "text needs the text"},
        {"# fine\n2 move 1 1\n1 move 1 1", "script:3: the lines must be in time order"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "script", error)) << c.text;
        // A search rather than an equality, so a case may give only the telling part of the error
        // and leave out the file and line.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

// Spellings with a space or in lower case must work beside the enum's own: "left ctrl" gives
// LeftControl.
TEST(InputScriptFile, KnowsKeysByEngineAndSdlNames) {
    EXPECT_EQ(engine::KeyFromAnyName("Escape"), engine::Key::Escape);
    EXPECT_EQ(engine::KeyFromAnyName("F11"), engine::Key::F11);
    EXPECT_EQ(engine::KeyFromAnyName("Left Shift"), engine::Key::LeftShift);
    EXPECT_EQ(engine::KeyFromAnyName("left ctrl"), engine::Key::LeftControl);
    EXPECT_EQ(engine::KeyFromAnyName("a"), engine::Key::A);
    EXPECT_EQ(engine::KeyFromAnyName("None"), engine::Key::None);
}

class InputScriptRun : public uitest::UiFixture {
  protected:
    // A text that fails to parse is recorded as a failure but does not stop the test, as ASSERT
    // cannot be used in a function that returns a value. The caller then goes on with an empty
    // script.
    InputScript Load(const std::string& text) {
        std::string error;
        auto script = InputScript::Parse(text, "script", error);
        EXPECT_TRUE(script) << error;
        return script ? std::move(*script) : InputScript();
    }
};

TEST_F(InputScriptRun, FeedsEachLineAtItsSecondThroughTheInputQueue) {
    InputScript script = Load(
        "0.5 key Escape   # a comment\n"
        "+0.5 text héllo\n"
        "1 click 100 20\n"
        "1 focus lost\n");
    std::string error;
    // Just short of the first line's time, so nothing may be queued yet.
    ASSERT_TRUE(script.BeforeFrame(0.49, error));
    EXPECT_TRUE(engine::Input::BeginFrame().empty());
    ASSERT_TRUE(script.BeforeFrame(0.5, error));
    const auto keys = engine::Input::BeginFrame();
    // One key line makes both a press and a release in the same frame. The comment after it on the
    // line adds nothing.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(keys[1].type, InputEvent::Type::KeyUp);
    // The press must still be seen by polling, although the release came in the same frame.
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::Escape));
    ASSERT_TRUE(script.BeforeFrame(1.0, error));
    const auto rest = engine::Input::BeginFrame();
    // The time "+0.5" counts from the line before: 0.5 + 0.5 = 1. The text therefore falls due
    // together with the lines at 1, giving one text event, two for the click and one for the
    // focus.
    ASSERT_EQ(rest.size(), 4u);
    EXPECT_EQ(rest[0].text, "héllo");
    // Script pixels count from the top; the engine's from the bottom.
    EXPECT_EQ(rest[1].type, InputEvent::Type::PointerDown);
    // Given as 20 from the top, which is 720 - 20 = 700 from the bottom.
    EXPECT_EQ(rest[1].position, (engine::Vec2{100, 700}));
    EXPECT_EQ(rest[2].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(rest[3].type, InputEvent::Type::Focus);
    EXPECT_FALSE(rest[3].focused);
    EXPECT_TRUE(script.finished());
}

TEST_F(InputScriptRun, ClicksANamedObjectWhereItIsShown) {
    auto* canvas = MakeCanvas();
    auto* play = MakeImage("Play", canvas, {100, 100}, {200, 50});
    int clicks = 0;
    play->gameObject()->AddComponent<engine::Button>()->onClick.Add([&] { ++clicks; });
    Step();
    // The same object is reached by its full path and by its bare name, which works because only
    // one object is called Play. Each round adds one click.
    for (const char* path : {"Canvas/Play", "Play"}) {
        InputScript script = Load(std::string("0 click ") + path);
        std::string error;
        ASSERT_TRUE(script.BeforeFrame(0, error)) << error;
        Step();
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputScriptRun, AClickOnNothingShownStopsWithTheReason) {
    auto* canvas = MakeCanvas();
    MakeImage("Twin", canvas, {0, 0}, {10, 10});
    MakeImage("Twin", canvas, {20, 0}, {10, 10});
    // The middle of this image is at 5000 + 10 / 2 = 5005, the number the message must give.
    MakeImage("Away", canvas, {5000, 100}, {10, 10});
    MakeImage("Hidden", canvas, {0, 0}, {10, 10})->gameObject()->SetActive(false);
    Step();
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"Canvas/Nothing", "script:1: no object at 'Canvas/Nothing'"},
        {"Nothing", "no object named 'Nothing'"},
        {"Twin", "2 objects are named 'Twin' (Canvas/Twin, Canvas/Twin): give a path"},
        {"Away", "'Away' is not on the screen (its middle is at 5005"},
        {"Canvas/Hidden", "'Canvas/Hidden' is not on the screen (inactive)"},
    };
    for (const auto& c : cases) {
        // The script parses without trouble: objects are looked up only when their line falls due,
        // so the error comes from BeforeFrame.
        InputScript script = Load(std::string("0 click ") + c.path);
        std::string error;
        EXPECT_FALSE(script.BeforeFrame(0, error)) << c.path;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.path << " -> " << error;
    }
    // A refused click must leave nothing in the queue, not even a press without its release.
    EXPECT_TRUE(engine::Input::BeginFrame().empty());
}

}  // namespace
