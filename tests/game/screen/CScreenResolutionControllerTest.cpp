// The window of desktop builds on monitors of every kind, with a display of
// the test's own in place of a real one: the sizes chosen, the refused
// window and its warning, the stored choice, F11 and Alt+Enter, the settings
// toggle, and a platform that reports a new mode late.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/bot/ScreenTaps.h"
#include "game/progress/ProfileFixture.h"
#include "game/screen/CScreenResolutionController.h"
#include "game/shell/GameController.h"
#include "game/text/TextReplaceController.h"

using engine::Resolution;
using game::CScreenResolutionController;
using game::ProfileManager;
using Choice = CScreenResolutionController::WindowChoice;

namespace {

// Runs the window controller frame by frame against a fake display and compares the mode it sets
// with the choice it stores. The size table calls PlanFor directly, with no engine. The other
// tests shape display_ and the stored FullScreen string first, start the controller, then send
// keys, a tap or a direct change of the display's fields and step frames so that the controller
// can react. A second Start() in the same test plays the next run on the same data folder, so the
// stored string carries over while the display is reset by hand.
constexpr double kFrame = 1.0 / 60;

// A monitor with a list of modes. A new mode can be reported a number of
// reads late, as some window systems do.
class FakeDisplay : public engine::ScreenBackend {
  public:
    Resolution monitor{1920, 1080};
    std::vector<Resolution> modes;
    int width_ = 1280, height_ = 720;
    bool full_ = false;
    // Counted in calls of fullScreen(), not in frames or seconds. With 5, the five reads after a
    // change still give the old mode and the sixth gives the new one.
    int lateReads = 0;
    // Counts requests made through SetResolution, so a test can tell that the controller left the
    // display alone or did not set a mode twice.
    int changes = 0;

    int width() const override { return width_; }
    int height() const override { return height_; }
    // Reading has a side effect: each call while a change is pending uses up one late read. The
    // tests look at full_ directly, which gives the true mode and leaves the countdown as it is.
    bool fullScreen() const override {
        if (readsLeft_ == 0) return full_;
        --readsLeft_;
        return stale_;
    }
    void SetFullScreen(bool full) override { SetResolution(monitor.width, monitor.height, full); }
    // Size and mode change at once in the fields; the delay applies just to what fullScreen()
    // reports.
    void SetResolution(int w, int h, bool full) override {
        ++changes;
        // Must run before full_ is overwritten. If an earlier change is still pending, the mode
        // reported so far is kept, because the outside has not yet seen the one in between.
        stale_ = readsLeft_ > 0 ? stale_ : full_;
        width_ = w;
        height_ = h;
        full_ = full;
        readsLeft_ = lateReads;
    }
    // An empty list stands for a monitor that offers its own mode alone, so tests without special
    // modes need not fill it.
    std::vector<Resolution> resolutions() const override {
        return modes.empty() ? std::vector{monitor} : modes;
    }
    Resolution currentResolution() const override { return monitor; }
    float dpi() const override { return 96; }

  private:
    // Mutable because the const fullScreen() counts it down.
    mutable int readsLeft_ = 0;
    bool stale_ = false;
};

class ScreenControllerTest : public ProfileFixture {
  protected:
    void SetUp() override {
        // Comes first, since it creates the engine that the event system is added to below.
        ProfileFixture::SetUp();
        engine::Screen::SetBackend(&display_);
        engine_->AddModule(std::make_shared<engine::EventSystem>());
        game::TextReplaceController::FillDictionary("en");
    }
    void TearDown() override {
        // The backend pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture goes away. The two statics below outlive the test as well and would otherwise
        // leak into the next one.
        engine::Screen::SetBackend(nullptr);
        CScreenResolutionController::Choice = Choice::None;
        game::GameController::isSquareScreen = false;
        ProfileFixture::TearDown();
    }
    // The controller as the start-up hook makes it, run until its check is done.
    CScreenResolutionController* StartController(Choice choice = Choice::Game) {
        // Set before the component exists, so the controller finds the choice from its first frame
        // on.
        CScreenResolutionController::Choice = choice;
        auto* obj = engine::GameObject::Create("CScreenResolutionController");
        auto* c = obj->AddComponent<CScreenResolutionController>();
        engine::SceneManager::DontDestroyOnLoad(obj);
        // Waits at most 300 frames, five seconds of game time, and also stops on a quit request.
        // The controller is returned even if its check never finished, so callers that depend on
        // that test isIntance themselves.
        for (int i = 0; i < 300 && !c->isIntance && !engine::App::quitRequested(); ++i) Step();
        return c;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
    }
    // Takes two frames: one with the key held and one after its release. Alt goes down before the
    // key and up after it, so the key is never seen without it.
    void Press(engine::Key key, bool withAlt = false) {
        if (withAlt) engine::Input::InjectKeyDown(engine::Key::LeftAlt);
        engine::Input::InjectKeyDown(key);
        Step();
        engine::Input::InjectKeyUp(key);
        if (withAlt) engine::Input::InjectKeyUp(engine::Key::LeftAlt);
        Step();
    }
    // The fallback "absent" tells a choice that was never written from a stored "0" (window) or
    // "1" (full screen).
    static std::string Stored() { return ProfileManager::GetString("FullScreen", "absent"); }
    Resolution Size() const { return {display_.width_, display_.height_}; }

    FakeDisplay display_;
};

TEST(ScreenPlan, SizesForEachKindOfMonitor) {
    const std::vector<Resolution> fourByThreeListed = {{1024, 768}, {1280, 960}, {1280, 1024}};
    // The 4 : 3 modes here, 1024x768 and 1152x864, are narrower than the monitor's 1280, and
    // 1280x1024 is 1.25, still below 4/3. That leaves 1280x800 at 1.6.
    const std::vector<Resolution> noFourByThree = {{1024, 768}, {1152, 864}, {1280, 800}, {1280, 1024}};
    struct Case {
        Resolution monitor;
        std::vector<Resolution> modes;
        Resolution full, window;
        bool narrow, refused;
    } cases[] = {
        {{1920, 1080}, {}, {1920, 1080}, {1440, 810}, false, false},
        {{1280, 1024}, fourByThreeListed, {1280, 960}, {1136, 639}, true, false},
        // Without a 4 : 3 mode at its width, the nearest listed one that is not narrower.
        {{1280, 1024}, noFourByThree, {1280, 800}, {1136, 639}, true, false},
        // Nothing listed fits: the monitor's own mode.
        {{1280, 1024}, {{1280, 1024}}, {1280, 1024}, {1136, 639}, true, false},
        {{1024, 600}, {}, {1024, 600}, {800, 450}, false, true},
        {{2560, 1080}, {}, {2560, 1080}, {1440, 810}, false, false},
        {{1366, 768}, {}, {1366, 768}, {1024, 576}, false, false},
        {{1280, 720}, {}, {1280, 720}, {960, 540}, false, false},
        {{1152, 648}, {}, {1152, 648}, {864, 486}, false, true},
    };
    // Expected windows are whole multiples of 16x9: 1440x810 is 90 units and 1136x639 is 71. On
    // the monitors that are not narrow the height is three quarters of the screen's, as 810 of
    // 1080. The refusal limit lies between 864x486, refused, and 960x540, accepted.
    for (const Case& c : cases) {
        const auto plan = CScreenResolutionController::PlanFor(c.monitor, c.modes);
        const std::string name = std::to_string(c.monitor.width) + "x" + std::to_string(c.monitor.height);
        EXPECT_FALSE(plan.tooSmall) << name;
        EXPECT_EQ(plan.fullScreen.width, c.full.width) << name;
        EXPECT_EQ(plan.fullScreen.height, c.full.height) << name;
        EXPECT_EQ(plan.window.width, c.window.width) << name;
        EXPECT_EQ(plan.window.height, c.window.height) << name;
        EXPECT_EQ(plan.narrow, c.narrow) << name;
        EXPECT_EQ(plan.windowRefused, c.refused) << name;
    }
    EXPECT_TRUE(CScreenResolutionController::PlanFor({80, 60}, {}).tooSmall);
    // One short side is enough: a width of 1920 does not make up for a height of 99.
    EXPECT_TRUE(CScreenResolutionController::PlanFor({1920, 99}, {}).tooSmall);
}

TEST_F(ScreenControllerTest, AFirstStartIsFullScreenAtTheMonitorsSize) {
    auto* c = StartController();
    ASSERT_TRUE(c->isIntance);
    EXPECT_TRUE(display_.full_);
    EXPECT_EQ(Size(), (Resolution{1920, 1080}));
    EXPECT_TRUE(c->IsCurentFullScreen);
    EXPECT_EQ(Stored(), "absent") << "starting writes no choice";
}

TEST_F(ScreenControllerTest, TheStoredWindowOpensAtSixteenByNineUnits) {
    ProfileManager::SetString("FullScreen", "0");
    auto* c = StartController();
    EXPECT_FALSE(display_.full_);
    EXPECT_EQ(Size(), (Resolution{1440, 810}));
    EXPECT_FALSE(c->IsFailWindowed());
    Step(60);
    EXPECT_EQ(Stored(), "0");
    EXPECT_EQ(display_.changes, 1) << "the watch starts from the mode set, not from false";
}

TEST_F(ScreenControllerTest, AFiveByFourMonitorPlaysAtFourByThreeOnTheSquareLayout) {
    display_.monitor = {1280, 1024};
    display_.modes = {{800, 600}, {1024, 768}, {1280, 960}, {1280, 1024}};
    StartController();
    EXPECT_EQ(Size(), (Resolution{1280, 960}));
    EXPECT_TRUE(Logged("Bad monitor (< 4/3):1280X1024"));
    EXPECT_TRUE(game::GameController::isSquareScreen) << "the next level picks the square side panel";
    Press(engine::Key::F11);
    EXPECT_EQ(Size(), (Resolution{1136, 639}));
    // The square layout follows the shape of the current mode, not of the monitor: the 1136x639
    // window is 16 : 9 again.
    EXPECT_FALSE(game::GameController::isSquareScreen);
}

TEST_F(ScreenControllerTest, F11AndAltEnterToggleAndAreRemembered) {
    StartController();
    Press(engine::Key::F11);
    EXPECT_FALSE(display_.full_);
    EXPECT_EQ(Size(), (Resolution{1440, 810}));
    EXPECT_EQ(Stored(), "0");
    Press(engine::Key::Return, true);
    EXPECT_TRUE(display_.full_);
    EXPECT_EQ(Stored(), "1");
    Press(engine::Key::Return);
    EXPECT_TRUE(display_.full_) << "Enter without Alt is not a toggle";

    // The next start opens as the player left it.
    Press(engine::Key::F11);
    Start();
    engine::Screen::SetBackend(&display_);
    // Assigned in place, so the backend pointer set above stays valid. The fresh display is
    // already windowed, which makes the size the real proof: 1440x810 must come from the
    // controller, as the default is 1280x720.
    display_ = FakeDisplay{};
    StartController();
    EXPECT_FALSE(display_.full_);
    EXPECT_EQ(Size(), (Resolution{1440, 810}));
}

TEST_F(ScreenControllerTest, ASmallMonitorRefusesTheWindowWithAWarning) {
    display_.monitor = {1024, 600};
    ProfileManager::SetString("FullScreen", "0");
    auto* c = StartController();
    EXPECT_TRUE(c->IsFailWindowed());
    EXPECT_TRUE(display_.full_);
    ASSERT_TRUE(c->WarningPanel);
    EXPECT_TRUE(c->WarningPanel->activeInHierarchy());
    EXPECT_EQ(c->WarningPanel->Find("Panel/Message")->GetComponent<engine::Text>()->text,
              "This screen is too small for a window: the game stays in full screen.");
    // The "0" written before the start has been replaced, so the next run will not ask for the
    // refused window again.
    EXPECT_EQ(Stored(), "1") << "what is shown is what is kept";
    EXPECT_TRUE(Logged("Small monitor for windowed:800X450"));

    // Asking again, after the panel was closed, shows it again and keeps full screen.
    c->WarningPanel->SetActive(false);
    Press(engine::Key::F11);
    EXPECT_TRUE(display_.full_);
    EXPECT_TRUE(c->WarningPanel->activeInHierarchy());
    Step(60);
    EXPECT_EQ(Stored(), "1");
    EXPECT_TRUE(display_.full_);
}

TEST_F(ScreenControllerTest, AModeReportedLateDoesNotFlipBack) {
    // Set before the start, so that both the controller's first change and the F11 below are
    // reported late. Taking the stale mode for an outside change would set the old mode again and
    // store it, which the checks on Stored() and changes would show.
    display_.lateReads = 5;
    StartController();
    Step(60);
    EXPECT_EQ(Stored(), "absent") << "the start's own change is no choice";
    Press(engine::Key::F11);
    Step(60);
    EXPECT_FALSE(display_.full_);
    EXPECT_EQ(Stored(), "0");
    EXPECT_EQ(display_.changes, 2) << "one change at start, one for F11";
}

TEST_F(ScreenControllerTest, TheWindowManagersChangeIsThePlayersChoice) {
    auto* c = StartController();
    // Written straight into the fields, past SetResolution, so the controller has not asked for
    // this change and must notice it by itself.
    display_.full_ = false;  // the window manager took the window out of full screen
    display_.width_ = 1000;
    Step(40);
    EXPECT_FALSE(c->IsCurentFullScreen);
    EXPECT_EQ(Stored(), "0");
    // The odd 1000 pixel width does not stay: once the change is noticed, the window gets its
    // planned size.
    EXPECT_EQ(Size(), (Resolution{1440, 810}));
}

TEST_F(ScreenControllerTest, TheCommandLinesSizeIsKeptAndAHeadlessRunLeftAlone) {
    StartController(Choice::CommandLine);
    Step(30);
    EXPECT_EQ(Size(), (Resolution{1280, 720}));
    EXPECT_FALSE(display_.full_);
    EXPECT_EQ(display_.changes, 0);
    EXPECT_EQ(Stored(), "absent");
    Press(engine::Key::F11);
    EXPECT_TRUE(display_.full_) << "the player may still ask for full screen";
    EXPECT_EQ(Stored(), "1");

    Start();
    engine::Screen::SetBackend(&display_);
    display_ = FakeDisplay{};
    // The run before stored "1", yet with Choice::None neither that value nor F11 may touch the
    // display, and isIntance stays false.
    auto* c = StartController(Choice::None);
    Press(engine::Key::F11);
    Step(30);
    EXPECT_FALSE(c->isIntance);
    EXPECT_EQ(display_.changes, 0);
}

TEST_F(ScreenControllerTest, AMonitorTooSmallForTheGameEndsIt) {
    display_.monitor = {80, 60};
    auto* c = StartController();
    EXPECT_FALSE(c->isIntance);
    EXPECT_TRUE(engine::App::quitRequested());
    EXPECT_TRUE(Logged("Lowest resolution:80X60"));
    // The quit request outlives this test; left set, it would end the waiting loop of
    // StartController at once in a later one.
    engine::App::ResetQuit();
}

TEST_F(ScreenControllerTest, TheSettingsToggleActsThroughTheController) {
    StartController();
    auto prefab = engine::Assets::Load<engine::Prefab>("prefabs/shell/SettingsPanel");
    ASSERT_TRUE(prefab);
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* panel = engine::GameObject::Instantiate(prefab->root(), canvas);
    panel->SetActive(true);
    Step(2);
    auto* toggle = panel->Find("Board/FullScreen")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->isOn());
    // The one change is the controller's own at the start. Bringing the toggle in line with the
    // current mode must not count as the player switching it.
    EXPECT_EQ(display_.changes, 1) << "opening the panel changes nothing";
    // The tap goes through the interface input, which is why SetUp adds the event system and the
    // panel is placed under a canvas.
    ASSERT_TRUE(game::ScreenTaps::TapInterface(*toggle->gameObject()));
    Step(2);
    EXPECT_FALSE(display_.full_);
    EXPECT_EQ(Stored(), "0");
    // F11 while the panel is open: the toggle follows.
    Press(engine::Key::F11);
    EXPECT_TRUE(display_.full_);
    EXPECT_TRUE(toggle->isOn());
}

}  // namespace
