// Slider values from presses and drags along its track.
#include "UiFixture.h"
#include "engine/ui/Slider.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Drives a slider with injected pointer events and checks its value, the anchors of its fill and
// handle, and the values it reports. SetUp builds the track, and the press, drag and release
// helpers each inject one event and then step the engine so that it is handled before the next
// check. The track spans x 100 to 300, so a pointer at x stands for (x - 100) / 200 of the range.
class SliderTest : public UiFixture {
  protected:
    // A 200 x 20 track at screen (100, 100) with a fill and a 20 px handle,
    // each in an area stretched over the track.
    void SetUp() override {
        GameObject* canvas = MakeCanvas();
        slider = MakeImage("Volume", canvas, {100, 100}, {200, 20})->gameObject()->AddComponent<Slider>();
        GameObject* fillArea = Stretched("Fill Area", slider->gameObject());
        GameObject* fill = Stretched("Fill", fillArea);
        fill->AddComponent<Image>()->SetRaycastTarget(false);
        GameObject* handleArea = Stretched("Handle Slide Area", slider->gameObject());
        GameObject* handle = Stretched("Handle", handleArea);
        // Size delta is added to the span between the anchors, so 20 is the handle's whole width
        // once both x anchors sit at the value.
        handle->rectTransform()->SetSizeDelta({20, 0});
        handle->AddComponent<Image>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.Add([this](float v) { heard.push_back(v); });
        Step();
    }
    static GameObject* Stretched(const char* name, GameObject* parent) {
        GameObject* o = GameObject::Create(name, parent, true);
        o->rectTransform()->SetAnchors({0, 0}, {1, 1});
        o->rectTransform()->SetSizeDelta({0, 0});
        return o;
    }
    void PressAt(float x) {
        Input::InjectPointerDown({x, 110});
        Step();
    }
    void DragTo(float x) {
        Input::InjectPointerMove({x, 110});
        Step();
    }
    // Lets go where the pointer already is, so the release adds no movement of its own.
    void Release() {
        Input::InjectPointerUp(Input::mousePosition());
        Step();
    }
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheTrack) {
    PressAt(150);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    DragTo(250);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(slider->fillRect->rectTransform()->anchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(slider->handleRect->rectTransform()->anchorMin().x, 0.75f);
    DragTo(400);  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    // Left of the track's start at 100, so the value stops at the minimum.
    DragTo(20);
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    Release();
    // Moving after the release changes nothing.
    DragTo(200);
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    // One entry per change: neither the release nor the move after it reports anything.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.f, 0.f}));
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItUnderThePointer) {
    slider->SetValue(0.5f);
    Step();
    // The handle's centre is at x 200; pressing 5 px right of it does not
    // move the value, dragging 40 px moves it by 40 px worth.
    PressAt(205);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // 40 / 200 adds 0.2 to 0.5. Centring the handle on the pointer would give 0.725 instead.
    DragTo(245);
    EXPECT_FLOAT_EQ(slider->value(), 0.7f);
}

TEST_F(SliderTest, RangeWholeNumbersAndDirection) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    PressAt(166);  // 3.3 of 10
    EXPECT_FLOAT_EQ(slider->value(), 3.f);
    Release();
    // Values set from code are held to the range too.
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10.f);

    slider->direction = Slider::Direction::RightToLeft;
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->wholeNumbers = false;
    // 150 is a quarter in from the left, so counted from the right it is 0.75, and the fill spans
    // 0.25 to 1.
    PressAt(150);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(slider->fillRect->rectTransform()->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect->rectTransform()->anchorMax().x, 1.f);
    Release();

    slider->SetInteractable(false);
    // If it still reacted, these would give 0.05 and then 0.95.
    PressAt(290);
    DragTo(110);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

}  // namespace
