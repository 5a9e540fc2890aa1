// The shipped in-level menu, played by clicks: the corner button opens it and
// the level stands still; continue, "no" and Escape step back; restart asks
// first and then leaves through the loading scene, with time running again.
// Escape or P opens the menu from the keyboard when no other screen is open.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/progress/ProfileFixture.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"
#include "game/widgets/Panel.h"

using engine::GameObject;
using engine::Time;

namespace {

constexpr double kFrame = 1.0 / 60;

// Screen points (from the lower-left corner, 1280 x 720) of the controls.
constexpr engine::Vec2 kMenuButton{1222, 662};
constexpr engine::Vec2 kContinue{500, 346};
constexpr engine::Vec2 kRestart{640, 346};
constexpr engine::Vec2 kMap{780, 346};
constexpr engine::Vec2 kYes{560, 266};
constexpr engine::Vec2 kNo{720, 266};

class InGameMenuPrefabTest : public ProfileFixture {
  protected:
    void Start() override {
        ProfileFixture::Start();
        engine::Screen::headless().SetSize(1280, 720);
        engine_->AddModule(std::make_shared<engine::EventSystem>());
        game::TextReplaceController::FillDictionary("en");
        Time::SetTimeScale(1);
        ASSERT_TRUE(engine_->LoadSceneNow("menu_test")) << engine_->lastLoadError();
        GameObject::Create("SceneManager")->AddComponent<game::SceneManager>();
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
    }
    void Click(engine::Vec2 p) {
        engine::Input::InjectClick(p);
        Step();
    }
    void Press(engine::Key key) {
        engine::Input::InjectKeyDown(key);
        Step();
        engine::Input::InjectKeyUp(key);
        Step();
    }
    void PressEscape() { Press(engine::Key::Escape); }
    static GameObject* Find(const char* path) { return GameObject::FindActive("InGameMenu")->Find(path); }
    static bool Shown(const char* path) { return Find(path)->activeInHierarchy(); }
    static std::string TextOf(const char* path) { return Find(path)->GetComponent<engine::Text>()->text; }
    // Whether game time moves over a few frames.
    bool TimeRuns() {
        const double before = Time::time();
        Step(5);
        return Time::time() > before;
    }
};

TEST_F(InGameMenuPrefabTest, TheMenuPausesTheLevelUntilItIsClosedByAnyWay) {
    EXPECT_FALSE(Shown("Menu"));
    EXPECT_TRUE(TimeRuns());

    Click(kMenuButton);
    ASSERT_TRUE(Shown("Menu"));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(TimeRuns());
    Click(kContinue);
    EXPECT_FALSE(Shown("Menu"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(TimeRuns());

    // The confirmation asks over the menu; "no" goes back to the paused menu.
    Click(kMenuButton);
    Click(kMap);
    ASSERT_TRUE(Shown("Menu/simple_panel"));
    EXPECT_EQ(TextOf("Menu/simple_panel/PanelSmall/title"), "Map");
    EXPECT_FALSE(TimeRuns());
    Click(kNo);
    EXPECT_FALSE(Shown("Menu/simple_panel"));
    EXPECT_TRUE(Shown("Menu"));
    EXPECT_FALSE(TimeRuns());

    // Escape closes one panel per press, then the level goes on.
    Click(kRestart);
    ASSERT_TRUE(Shown("Menu/simple_panel"));
    PressEscape();
    EXPECT_FALSE(Shown("Menu/simple_panel"));
    EXPECT_TRUE(Shown("Menu"));
    PressEscape();
    EXPECT_FALSE(Shown("Menu"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(InGameMenuPrefabTest, EscapeOrPOpensTheMenuOnlyWhileNoOtherScreenIsOpen) {
    PressEscape();
    ASSERT_TRUE(Shown("Menu"));
    EXPECT_FALSE(TimeRuns());
    PressEscape();  // closes, and the same press does not reopen it
    EXPECT_FALSE(Shown("Menu"));
    EXPECT_TRUE(TimeRuns());

    Press(engine::Key::P);
    ASSERT_TRUE(Shown("Menu"));
    Press(engine::Key::P);
    EXPECT_FALSE(Shown("Menu"));

    // Escape with the confirmation up steps back to the menu, not out of it.
    Press(engine::Key::P);
    Click(kMap);
    Press(engine::Key::P);  // the confirmation is on top: P leaves it alone
    EXPECT_TRUE(Shown("Menu/simple_panel"));
    PressEscape();
    EXPECT_FALSE(Shown("Menu/simple_panel"));
    EXPECT_TRUE(Shown("Menu"));
    PressEscape();
    EXPECT_FALSE(Shown("Menu"));

    // Another screen (a shop, a dialog, the result) keeps the keys for itself.
    GameObject* other = GameObject::Create("ResultPanel");
    other->AddComponent<game::Panel>();
    Step();
    PressEscape();
    Press(engine::Key::P);
    EXPECT_FALSE(Shown("Menu"));
    EXPECT_TRUE(TimeRuns());
    other->SetActive(false);
    PressEscape();
    EXPECT_TRUE(Shown("Menu"));
}

TEST_F(InGameMenuPrefabTest, RestartAsksThenLeavesThroughTheLoadingSceneWithTimeRunning) {
    Click(kMenuButton);
    Click(kRestart);
    EXPECT_EQ(TextOf("Menu/simple_panel/PanelSmall/title"), "Restart");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "menu_test");
    Click(kYes);
    Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingScene");
    EXPECT_EQ(game::SceneManager::Instance->next_scene, "menu_test");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(game::ProfileManager::GetString("AfterCartooneScene", ""), "MapScene");
}

}  // namespace
