// Every control read from a scene file works as one built in code.
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Separate from UiFixture because that fixture default-constructs its engine, while this one must
// pass the assets folder to the engine's constructor.
class UiSceneFileTest : public ::testing::Test {
  protected:
    static EngineOptions Options() {
        EngineOptions o;
        o.assetsDir = THC_TEST_DATA "/ui";
        return o;
    }
    UiSceneFileTest() {
        Screen::headless().SetSize(1280, 720);
        engine.AddModule(std::make_shared<EventSystem>());
    }
    // Injecting only queues the click; the frame stepped after it delivers it, so handlers have
    // run by the time this returns.
    void Click(Vec2 p) {
        Input::InjectClick(p);
        engine.Step(1.0 / 60);
    }
    template <class T>
    static T* Find(const char* path) {
        // Paths start below the object named Canvas, which must be active, so this is usable only
        // after the scene has loaded. A missing object or component both give null.
        GameObject* o = GameObject::FindActive("Canvas")->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Built before the constructor body runs, so Options has to be static and AddModule has an
    // engine to work on.
    Engine engine{Options()};
};

TEST_F(UiSceneFileTest, ControlsFromAFileTakeTheirFieldsAndWork) {
    ASSERT_TRUE(engine.LoadSceneNow("menu")) << engine.lastLoadError();
    engine.Step(1.0 / 60);

    auto* play = Find<Button>("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->colors.highlightedColor, (Color{1, 1, 0, 1}));
    int plays = 0;
    play->onClick.Add([&] { ++plays; });
    Click({150, 630});
    EXPECT_EQ(plays, 1);

    // The grid put Easy at x 100 and Hard at x 250; Hard starts on.
    auto* easy = Find<Toggle>("Modes/Easy");
    auto* hard = Find<Toggle>("Modes/Hard");
    ASSERT_TRUE(easy && hard);
    EXPECT_EQ(easy->group(), hard->group());
    EXPECT_FALSE(easy->isOn());
    EXPECT_FALSE(easy->graphic->enabled());
    // One click has to change both toggles: Easy goes on, and the group they share switches Hard
    // off.
    Click({150, 450});
    EXPECT_TRUE(easy->isOn());
    EXPECT_FALSE(hard->isOn());

    auto* music = Find<Slider>("Music");
    EXPECT_FLOAT_EQ(music->value(), 40);
    // The fill shows the value through its right anchor, as a fraction of the slider's range: 40
    // of 100 gives 0.4.
    EXPECT_FLOAT_EQ(music->fillRect->rectTransform()->anchorMax().x, 0.4f);
    Click({251, 310});  // 75.5 of 100, rounded
    EXPECT_FLOAT_EQ(music->value(), 76);

    auto* name = Find<InputField>("Name");
    EXPECT_EQ(name->text(), "Player");
    EXPECT_EQ(name->characterLimit, 12);

    auto* language = Find<Dropdown>("Language");
    EXPECT_EQ(language->options.size(), 3u);
    // The caption also shows that non-ASCII text comes through the scene file unchanged.
    EXPECT_EQ(language->captionText->text, "Русский");
    EXPECT_FALSE(language->template_->activeSelf());

    GameObject* crate = GameObject::FindActive("Crate");
    auto* box = crate->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->offset, (Vec2{0.5f, 0}));
    EXPECT_TRUE(box->OverlapPoint({0.9f, 0.4f}));
    EXPECT_FALSE(crate->GetComponent<CircleCollider2D>()->enabled());
    EXPECT_EQ(crate->GetComponent<PolygonCollider2D>()->points.size(), 3u);
}

}  // namespace
