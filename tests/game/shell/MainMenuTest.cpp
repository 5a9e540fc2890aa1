// The main menu as shipped: Escape and the quit button ask before the game
// ends, the map and the other panels put the title screen away and bring it
// back through "IsMenu", and the how-to-play and publisher buttons reach the
// publisher layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/publisher/MvController.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameController.h"
#include "game/widgets/Panel.h"
#include "support/Players.h"
#include "support/ScriptedLevelRun.h"

namespace {

// Opens the shipped main menu in a running engine, works it through its buttons and the Escape
// key, and checks which panels are active, the animator's "IsMenu" flag and whether a quit was
// requested. The menu number, the quit request, the build overrides and the publisher hooks are
// static and outlive a test, so the fixture resets them around each one. Click and Escape run a
// tenth of a second of frames before they return, so a test can look at the result at once.
constexpr double kFrame = 1.0 / 60;

// Keeps the calls in the order they came, so one comparison of the list shows a missing, extra or
// misplaced call.
struct RecordingButtons : mvsdkInterface::IButonsEventHandler {
    std::vector<std::string> calls;
    void MvButonClick() override { calls.push_back("MvButonClick"); }
    void HowToPlayClick() override { calls.push_back("HowToPlayClick"); }
    void OpenFacebook() override { calls.push_back("OpenFacebook"); }
    void OpenSupport() override { calls.push_back("OpenSupport"); }
};

class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game::BuildOverrides::Clear();
        thc_test::MakePlayer();
        // A quit requested by an earlier test would otherwise still be set and fail the checks
        // that none was made.
        engine::App::ResetQuit();
    }
    void TearDown() override {
        game::BuildOverrides::Clear();
        game::GameController::CurrentMenuNumber = 0;
        mvsdkInterface::MvController::ResetHooks();
        engine::App::ResetQuit();
    }
    void Open(int menuNumber = 0) {
        // Set before the load, because the menu opens according to it: 0 gives the bare menu, 2
        // the menu with the map already up.
        game::GameController::CurrentMenuNumber = menuNumber;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(engine().LoadSceneNow("MainMenuScene")) << engine().lastLoadError();
        Run(1);
    }
    // An object by its path from the scene's top, "Canvas/QuitPanel"; the test stops without it.
    engine::GameObject* Find(const std::string& path) {
        // "Canvas/QuitPanel" gives the root "Canvas" and the rest "QuitPanel". Without a slash the
        // position is npos, substr takes the whole path as the root's name, and the root itself is
        // the result.
        const size_t slash = path.find('/');
        for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
            if (root->name() == path.substr(0, slash))
                if (engine::GameObject* found =
                        slash == std::string::npos ? root : root->Find(path.substr(slash + 1)))
                    return found;
        ADD_FAILURE() << "no " << path << " in " << engine::SceneManager::ActiveSceneName();
        // Callers use the result without a null check, so a missing object stops the whole test
        // program here.
        std::abort();
    }
    bool IsOpen(const std::string& panel) { return Find("Canvas/" + panel)->activeSelf(); }
    void Click(const std::string& path) {
        // Runs the button's listeners directly; the pointer and whatever covers the button play no
        // part.
        Find(path)->GetComponent<engine::Button>()->onClick.Invoke();
        Run(0.1);
    }
    void Escape() {
        engine::Input::InjectKeyDown(engine::Key::Escape);
        // The press gets a frame of its own before the release is injected, so the two do not fall
        // into the same frame.
        engine().Step(kFrame);
        engine::Input::InjectKeyUp(engine::Key::Escape);
        Run(0.1);
    }
    bool IsMenu() {
        return Find("Canvas/MainMenuPanel")->GetComponent<engine::Animator>()->GetBool("IsMenu");
    }
    // Checked beside IsMenu: the flag tells what was asked of the animator, this whether the title
    // really went away.
    bool SignShown() { return Find("Canvas/MainMenuPanel/TitleSign")->activeSelf(); }
    void Run(double seconds) {
        // Rounding may add a frame here, which does no harm, as the tests wait for a state and not
        // for an exact time.
        for (double t = 0; t < seconds; t += kFrame) engine().Step(kFrame);
    }
    engine::Engine& engine() { return run_.engine(); }

    // A member, so it is built before SetUp and destroyed after TearDown, and both can rely on the
    // engine.
    thc_test::ScriptedLevelRun run_{"menu", 1, true};
};

TEST_F(MainMenuTest, EscapeAndTheQuitButtonAskFirst) {
    Open();
    Escape();
    ASSERT_TRUE(IsOpen("QuitPanel")) << "Escape on the bare menu asks";
    EXPECT_FALSE(engine::App::quitRequested());
    // Escape takes the question back, and only that: it does not come up again.
    Escape();
    EXPECT_FALSE(IsOpen("QuitPanel"));
    EXPECT_FALSE(engine::App::quitRequested());
    Click("Canvas/MainMenuPanel/QuitButton");
    ASSERT_TRUE(IsOpen("QuitPanel"));
    Click("Canvas/QuitPanel/Board/NoButton");
    EXPECT_FALSE(IsOpen("QuitPanel"));
    EXPECT_FALSE(engine::App::quitRequested());
    // Asks again after a No, so the refusal must leave the button working.
    Click("Canvas/MainMenuPanel/QuitButton");
    Click("Canvas/QuitPanel/Board/YesButton");
    EXPECT_TRUE(engine::App::quitRequested());
}

TEST_F(MainMenuTest, EscapeOverAnotherPanelClosesThatPanelOnly) {
    Open();
    for (const char* panel : {"MapPanel", "SettingsPanel", "HowToPlayPanel"}) {
        // Opened through the panel itself and not a menu button, so the test depends on Escape
        // alone.
        Find(std::string("Canvas/") + panel)->GetComponent<game::Panel>()->Open();
        Run(0.1);
        Escape();
        EXPECT_FALSE(IsOpen(panel)) << panel;
        // One key press must serve one panel; if the menu acted on it too, the quit question would
        // come up behind the closed panel.
        EXPECT_FALSE(IsOpen("QuitPanel")) << panel;
    }
}

TEST_F(MainMenuTest, TheMapPutsTheTitleAwayAndClosingItBringsItBack) {
    Open();
    EXPECT_TRUE(IsMenu());
    EXPECT_TRUE(SignShown());
    Click("Canvas/MainMenuPanel/PlayButton");
    EXPECT_TRUE(IsOpen("MapPanel"));
    EXPECT_FALSE(IsMenu());
    EXPECT_FALSE(SignShown());
    Escape();
    EXPECT_FALSE(IsOpen("MapPanel"));
    EXPECT_TRUE(IsMenu()) << "the menu panel got its buttons back";
    EXPECT_TRUE(SignShown());
}

TEST_F(MainMenuTest, BackFromALevelTheMenuIsAlreadyInTheMap) {
    Open(2);
    EXPECT_TRUE(IsOpen("MapPanel"));
    EXPECT_FALSE(IsMenu());
    EXPECT_FALSE(SignShown());
    auto* animator = Find("Canvas/MainMenuPanel")->GetComponent<engine::Animator>();
    // The flag is already false while the menu is still moving away; the state's name shows that
    // it has arrived.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("InMap"));
}

TEST_F(MainMenuTest, HowToPlayAndThePublishersButtonsReachThePublisherLayer) {
    auto buttons = std::make_shared<RecordingButtons>();
    // The test keeps its own shared pointer so that it can read the calls afterwards.
    mvsdkInterface::MvController::ButonsEventHandler = buttons;
    Open();
    Click("Canvas/MainMenuPanel/HowToPlayButton");
    EXPECT_TRUE(IsOpen("HowToPlayPanel"));
    // Closing the panel must not reach the publisher layer: the list below has no entry for it.
    Click("Canvas/HowToPlayPanel/Board/OkButton");
    EXPECT_FALSE(IsOpen("HowToPlayPanel"));
    // The publisher's round buttons exist only in its edition; their calls are
    // checked on the scene's bindings here.
    for (const char* b : {"MvButton", "CommunityButton", "SupportButton"})
        Find(std::string("Canvas/MainMenuPanel/MvButtons/") + b)
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
    EXPECT_EQ(buttons->calls,
              (std::vector<std::string>{"HowToPlayClick", "MvButonClick", "OpenFacebook", "OpenSupport"}));
}

}  // namespace
