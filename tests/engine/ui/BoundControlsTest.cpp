// Controls read from a scene file call the operations their data names, each
// passing its own value: the button nothing, the toggle its state, the slider
// its value, the drop-down the chosen option, the input field the text.
#include <fstream>

#include "UiFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TestComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/ScratchDir.h"

using namespace engine;
using enginetest::CallLog;
using Calls = std::vector<std::string>;

namespace {

// Loads this scene into the fixture's engine, works its controls by clicks or setters, and
// compares the calls that reach one CallLog component. The JSON ties the controls' events to
// methods on the object named Log; an entry's fixed argument is passed in place of the control's
// own value. The controls share that log, so Take empties it at each check and the next one sees
// only newer calls.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Log", "components": [ { "type": "CallLog" } ] },
  { "name": "Canvas", "rect": { "sizeDelta": [1280, 720] },
    "components": [ { "type": "Canvas", "uiScaleMode": "ConstantPixelSize" } ],
    "children": [
      { "name": "Restart", "rect": { "anchors": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 600], "sizeDelta": [200, 60] },
        "components": [ { "type": "Image" },
          { "type": "Button", "onClick": [ { "target": "Log", "method": "CallLog.Say", "argument": "Restart" },
                                           { "target": "Log", "method": "CallLog.Ping" } ] } ] },
      { "name": "Sound", "rect": { "anchors": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 400], "sizeDelta": [100, 100] },
        "components": [ { "type": "Image" },
          { "type": "Toggle", "isOn": true, "onValueChanged": [ { "target": "Log", "method": "CallLog.Flag" },
                                                                 { "target": "Log", "method": "CallLog.Count", "argument": 5 } ] } ] },
      { "name": "Music", "rect": { "anchors": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 300], "sizeDelta": [200, 20] },
        "components": [ { "type": "Image" },
          { "type": "Slider", "maxValue": 100, "wholeNumbers": true,
            "onValueChanged": [ { "target": "Log", "method": "CallLog.Scale" } ] } ] },
      { "name": "Language", "rect": { "anchors": [0, 0], "pivot": [0, 0], "anchoredPosition": [600, 600], "sizeDelta": [200, 40] },
        "components": [ { "type": "Dropdown", "options": [ { "text": "en" }, { "text": "de" }, { "text": "fr" } ],
                          "onValueChanged": [ { "target": "Log", "method": "CallLog.Count" } ] } ] },
      { "name": "Name", "rect": { "anchors": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 200], "sizeDelta": [300, 40] },
        "components": [ { "type": "InputField",
                          "onValueChanged": [ { "target": "Log", "method": "CallLog.Say" } ],
                          "onEndEdit": [ { "target": "Log", "method": "CallLog.Say", "argument": "done" } ] } ] }
    ] } ] })";

class BoundControlsTest : public uitest::UiFixture {
  protected:
    // The scene joins the fixture's engine as a file loaded into it.
    bool Load() {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadScene reads it.
        std::ofstream(dir.path() / "controls.json") << kScene;
        std::string error;
        bool ok = SceneLoader::LoadScene(dir.path() / "controls.json", *engine.activeScene(), error);
        EXPECT_EQ(error, "");
        return ok;
    }
    // The path starts below Canvas and has to match the names in kScene, since no result is
    // checked for null on the way.
    template <class T>
    static T* Find(const char* path) {
        return GameObject::FindActive("Canvas")->Find(path)->GetComponent<T>();
    }
    Calls Take() { return std::exchange(GameObject::FindActive("Log")->GetComponent<CallLog>()->calls, {}); }
    thc_test::ScratchDir dir{"bound_controls"};
};

TEST_F(BoundControlsTest, EachControlPassesItsValueOrTheFixedArgument) {
    ASSERT_TRUE(Load());
    Step();

    // The point lies inside the 200 x 60 button at (100, 600). Both entries run in the order
    // listed, and the exact match also shows that loading and the first frame logged nothing.
    Click({150, 630});
    EXPECT_EQ(Take(), (Calls{"Say Restart", "Ping"}));
    Find<Button>("Restart")->SetInteractable(false);
    Click({150, 630});
    EXPECT_EQ(Take(), Calls{}) << "a button that is not interactable calls nothing";

    // The toggle is loaded switched on, so the first click logs off; Count gets the fixed 5 both
    // times.
    Click({150, 450});
    EXPECT_EQ(Take(), (Calls{"Flag off", "Count 5"}));
    Click({150, 450});
    EXPECT_EQ(Take(), (Calls{"Flag on", "Count 5"}));

    // The slider starts at x 100 and is 200 wide: (251 - 100) / 200 x 100 = 75.5, which
    // wholeNumbers turns into 76.
    Click({251, 310});  // 75.5 of 100, rounded
    EXPECT_EQ(Take(), (Calls{"Scale 76.000000"}));

    // The call carries the option's index, 2 for fr, not its text.
    Find<Dropdown>("Language")->SetValue(2);
    EXPECT_EQ(Take(), (Calls{"Count 2"}));

    // SetText raises onValueChanged with the new text; ending the edit raises onEndEdit, where the
    // fixed argument done replaces Ann.
    auto* name = Find<InputField>("Name");
    name->ActivateInputField();
    name->SetText("Ann");
    name->DeactivateInputField();
    EXPECT_EQ(Take(), (Calls{"Say Ann", "Say done"}));
}

}  // namespace
