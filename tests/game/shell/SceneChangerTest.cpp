// Moving between scenes: immediate moves and moves through the loading
// scene with its held-back background load, the level number carried over,
// and the in-level menu that pauses the game and leaves the level.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/ProfileFixture.h"
#include "game/publisher/MvController.h"
#include "game/shell/CLoadingScene.h"
#include "game/shell/GameController.h"
#include "game/shell/InGameMenu.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"

using engine::GameObject;
using game::GameController;
using game::InGameMenu;
using game::Panel;

namespace {

// Drives the scene manager one frame at a time against small scenes registered by name.
// MoveToScene() only asks for a move; the frames stepped afterwards carry it out, so a test checks
// the noted target first and the active scene after stepping. The level number, the menu number,
// the time scale and the active scene are static and shared by all tests, which is why Start()
// sets them or the scenes up again. RunLoading() steps until the loading scene has gone and checks
// the bar on the way. The menu tests reuse the same fixture with a level already open.
constexpr double kFrame = 1.0 / 60;

// The flag is the same one BuildLevel() passes for the menu itself, so the whole menu tree is made
// of one kind of object.
std::unique_ptr<GameObject> Ui(const char* name) {
    return std::make_unique<GameObject>(name, true);
}

// Stands in for the main menu: its file once there is one, else an empty scene.
void BuildMainMenu(engine::Scene& scene) {
    auto file = engine::App::assetsPath() / "scenes" / "MainMenuScene.json";
    std::string error;
    // Without the file the scene stays empty, which is enough for tests that look only at the
    // active scene's name. A file that is there but does not load fails the test with the loader's
    // message.
    if (std::filesystem::exists(file)) {
        EXPECT_TRUE(engine::SceneLoader::LoadScene(file, scene, error)) << error;
    }
}

// A level with its closed in-level menu and the menu's confirmation panel.
void BuildLevel(engine::Scene& scene) {
    auto menu = std::make_unique<GameObject>("InGameMenu", true);
    // The plain pointer stays good after the object is moved into the scene, because moving a
    // unique_ptr hands over ownership and leaves the object where it is.
    auto* menuPanel = menu->AddComponent<InGameMenu>();
    auto simple = Ui("simple_panel");
    // Links the confirmation to the menu that opens it;
    // TheConfirmationPanelShowsTheTargetAndLeavesOnYes expects the menu to stop being current
    // while the panel is up.
    simple->AddComponent<Panel>()->Parent = menuPanel;
    auto title = Ui("title");
    title->AddComponent<engine::Text>();
    auto small = Ui("PanelSmall");
    auto header = Ui("Header");
    header->AddComponent<engine::Text>();
    // The nesting matters: the tests read this text by the path "PanelSmall/Header".
    small->AttachChild(std::move(header));
    auto yes = Ui("yes_button");
    yes->AddComponent<engine::Button>();
    simple->AttachChild(std::move(title));
    simple->AttachChild(std::move(small));
    simple->AttachChild(std::move(yes));
    simple->SetActive(false);
    menu->AttachChild(std::move(simple));
    // Closed before it joins the scene, so a level starts unpaused and opening the menu is a real
    // change of state.
    menu->SetActive(false);
    // The menu is the level's only root, and InGameMenuTest relies on that when it takes the front
    // root object.
    scene.AddRoot(std::move(menu));
}

// A publisher check between levels that lasts until the test lets it end.
struct HeldCheck : mvsdkInterface::VoidLevelEventsIntreface {
    // Polled by the waiting routine, so setting it takes effect on a later frame and not at once.
    bool done = false;
    engine::Routine BetweenLevelsCheck() override {
        co_await engine::Until([this] { return done; });
    }
};

class SceneChangerTest : public ProfileFixture {
  protected:
    void Start() override {
        ProfileFixture::Start();
        // LevelEventsIntreface is static, so a check put there by one test could otherwise hold up
        // the bar in the next.
        mvsdkInterface::MvController::ResetHooks();
        // Starting values the tests compare with: a move to Cartoon_test must leave the level at
        // 1, and Restart must leave the menu number at 0.
        GameController::CurrentLevelNumber = 1;
        GameController::CurrentMenuNumber = 0;
        // An open menu sets the scale to 0, and a test may end with the menu still open.
        engine::Time::SetTimeScale(1);
        // The shipped loading scene; small levels of their own.
        for (const char* level : {"level_912", "level_905", "level_907"})
            engine::SceneManager::RegisterBuilder(level, BuildLevel);
        engine::SceneManager::RegisterBuilder("MainMenuScene", BuildMainMenu);
        for (const char* other : {"Cartoon_test", "NumberlessLevel"})
            engine::SceneManager::RegisterBuilder(other, [](engine::Scene&) {});
    }
    // A handle, since a second changer is gone once the frame has run.
    engine::Ref<game::SceneManager> MakeChanger() {
        engine::Ref<game::SceneManager> changer =
            GameObject::Create("SceneManager")->AddComponent<game::SceneManager>();
        engine_->Step(kFrame);
        return changer;
    }
    const std::string& Active() const { return engine::SceneManager::ActiveSceneName(); }
    // Null when no active object is called "Fill". The callers use the result unchecked, so they
    // must first make sure that the loading scene is up.
    engine::Image* Bar() const {
        GameObject* bar = GameObject::FindActive("Fill");
        return bar ? bar->GetComponent<engine::Image>() : nullptr;
    }
    // The marker is taken as the bar's first child, so another child put before it in the loading
    // scene would be read instead.
    bool MarkerShown() const { return Bar()->gameObject()->GetChild(0)->activeSelf(); }
    // Steps while the loading scene is up, checking the bar on the way; the
    // frames it stayed up.
    int RunLoading() {
        int frames = 0;
        float lastFill = 0;
        // The limit of 600 frames, ten seconds at 60 a second, turns a load that never ends into a
        // failed check instead of a hang. If the loading scene is not up, the loop does not run
        // and the result is 0.
        while (Active() == "LoadingScene" && frames < 600) {
            engine_->Step(kFrame);
            ++frames;
            // The step may just have opened the target, and then there is no bar left to read.
            // That last frame is still counted.
            if (Active() != "LoadingScene") break;
            float fill = Bar()->fillAmount;
            EXPECT_GE(fill, lastFill) << "frame " << frames;
            EXPECT_LE(fill, 1.0f);
            lastFill = fill;
        }
        return frames;
    }
    // The log keeps growing during a test, so callers compare the count before and after an
    // action.
    int MoveLines() const {
        return static_cast<int>(
            std::count(log_.begin(), log_.end(), "!!!!!!!!!!! MOVE TO SCENE !!!!!!!!!!!"));
    }
};

TEST_F(SceneChangerTest, ALevelLoadsBehindTheLoadingSceneUntilTheBarIsFull) {
    game::SceneManager* changer = MakeChanger();
    // -1 means that no load has been started.
    EXPECT_EQ(changer->GetLoadProgress(), -1);
    changer->MoveToScene("level_912", false);
    EXPECT_EQ(GameController::CurrentLevelNumber, 912) << "known before the loading scene shows";
    EXPECT_EQ(changer->next_scene, "level_912");
    engine_->Step(kFrame);
    ASSERT_EQ(Active(), "LoadingScene");
    EXPECT_FALSE(MarkerShown());

    // The level is built in a few frames, but stays held while the bar fills.
    for (int i = 0; i < 3; ++i) engine_->Step(kFrame);
    // A held load stops at 0.9 although the level is built. It reads 1 at the end of this test,
    // once the level is active.
    EXPECT_FLOAT_EQ(changer->GetLoadProgress(), 0.9f);
    ASSERT_EQ(Active(), "LoadingScene");
    EXPECT_GT(Bar()->fillAmount, 0);
    EXPECT_LT(Bar()->fillAmount, 1);

    // Last frame of the loading scene: a full bar with the level marker.
    int frames = 0;
    while (Active() == "LoadingScene" && Bar()->fillAmount < 1 && frames++ < 600) engine_->Step(kFrame);
    // The loop can also end because the scene changed, and the bar read by the next check would
    // then be missing.
    ASSERT_EQ(Active(), "LoadingScene");
    EXPECT_TRUE(MarkerShown());
    EXPECT_GT(GameObject::FindActive("Interface")->GetComponent<game::CLoadingScene>()->amountSpeed, 0);
    EXPECT_GE(frames, 10) << "the bar fills over several frames, not at once";
    // The bar is already full here, so this only steps over the change to the level.
    RunLoading();
    EXPECT_EQ(Active(), "level_912");
    EXPECT_EQ(changer->GetLoadProgress(), 1);
}

TEST_F(SceneChangerTest, TheBarWaitsForThePublisherCheckBetweenLevels) {
    // Kept in a local as well as in the hook, so the test can end the check later through the same
    // object.
    auto check = std::make_shared<HeldCheck>();
    mvsdkInterface::MvController::LevelEventsIntreface = check;
    game::SceneManager* changer = MakeChanger();
    changer->MoveToScene("Cartoon_test", false);
    EXPECT_EQ(GameController::CurrentLevelNumber, 1) << "not a level";
    // Two seconds of frames, far more than the few the build takes, so an empty bar afterwards is
    // due to the check and not to a slow load.
    for (int i = 0; i < 120; ++i) engine_->Step(kFrame);
    ASSERT_EQ(Active(), "LoadingScene");
    EXPECT_FLOAT_EQ(changer->GetLoadProgress(), 0.9f) << "the load went on meanwhile";
    EXPECT_EQ(Bar()->fillAmount, 0) << "nothing fills until the check ends";
    check->done = true;
    EXPECT_GE(RunLoading(), 10) << "then the bar fills at its own pace";
    EXPECT_EQ(Active(), "Cartoon_test");
}

TEST_F(SceneChangerTest, TheLoadingSceneShowsATipInThePlayersLanguage) {
    const auto table = game::TextReplaceController::TextDictionary;
    game::TextReplaceController::FillDictionary("de");
    game::SceneManager* changer = MakeChanger();
    changer->MoveToScene("level_912", false);
    engine_->Step(kFrame);
    ASSERT_EQ(Active(), "LoadingScene");
    const std::string tip =
        GameObject::FindActive("Interface")->Find("Tip")->GetComponent<engine::Text>()->text;
    // rfind with position 0 can match only at the very start: it gives 0 when the tip begins with
    // "Tipp: " and npos otherwise, even if the word comes later.
    EXPECT_EQ(tip.rfind("Tipp: ", 0), 0u) << tip;
    game::TextReplaceController::TextDictionary = table;
}

TEST_F(SceneChangerTest, TheMapAndTheMenuOpenTheMainMenuOnTheirPage) {
    struct Case {
        const char* name;
        bool immediately;
        int menuNumber;
    };
    game::SceneManager* changer = MakeChanger();
    // "MapScene" is not a scene of its own here: it opens MainMenuScene with menu number 3, while
    // the plain name gives 0. The third case shows that the way through the loading scene resolves
    // the name in the same way.
    for (Case c : {Case{"MapScene", true, 3}, Case{"MainMenuScene", true, 0}, Case{"MapScene", false, 3}}) {
        SCOPED_TRACE(c.name);
        GameController::CurrentLevelNumber = 23;
        // -1 is none of the expected pages, so a move that fails to write the number is noticed
        // even where 0 is expected.
        GameController::CurrentMenuNumber = -1;
        changer->MoveToScene(c.name, c.immediately);
        EXPECT_EQ(GameController::CurrentMenuNumber, c.menuNumber);
        EXPECT_EQ(GameController::CurrentLevelNumber, 23);
        // An immediate move leaves no pending target, while a move through the loading scene
        // stores the resolved name and not the one asked for.
        EXPECT_EQ(changer->next_scene, c.immediately ? "" : "MainMenuScene");
        engine_->Step(kFrame);
        // Returns at once for the immediate cases, which never show the loading scene.
        RunLoading();
        EXPECT_EQ(Active(), "MainMenuScene");
    }
}

TEST_F(SceneChangerTest, OnlyAMoveThroughTheLoadingSceneNotesTheLevelNumber) {
    game::SceneManager* changer = MakeChanger();
    GameController::CurrentLevelNumber = 3;
    // The name carries 907, yet the number must stay at 3, because an immediate move does not read
    // it.
    changer->MoveToScene("level_907", true);
    engine_->Step(kFrame);
    EXPECT_EQ(Active(), "level_907");
    EXPECT_EQ(GameController::CurrentLevelNumber, 3);
    // A level-like name without a number changes nothing and still loads.
    changer->MoveToScene("NumberlessLevel", false);
    EXPECT_EQ(GameController::CurrentLevelNumber, 3);
    engine_->Step(kFrame);
    RunLoading();
    EXPECT_EQ(Active(), "NumberlessLevel");
}

TEST_F(SceneChangerTest, TheFirstChangerStaysAndReadsTheLevelItWasOpenedIn) {
    // The level is opened before the changer exists. Start() left the number at 1, so the 907
    // found below comes from the changer reading the open scene.
    ASSERT_TRUE(engine_->LoadSceneNow("level_907"));
    game::SceneManager* first = MakeChanger();
    EXPECT_EQ(GameController::CurrentLevelNumber, 907);
    EXPECT_EQ(game::SceneManager::Instance.get(), first);
    // Held by handle, since a plain pointer could not tell that its object has been destroyed.
    engine::Ref<game::SceneManager> second = MakeChanger();
    engine_->Step(kFrame);
    EXPECT_FALSE(second) << "a second changer is destroyed";
    EXPECT_EQ(game::SceneManager::Instance.get(), first);
    // The first one outlives the scene change.
    first->MoveToScene("MainMenuScene", true);
    engine_->Step(kFrame);
    EXPECT_EQ(game::SceneManager::Instance.get(), first);
}

TEST_F(SceneChangerTest, StartingALoadWithNothingToLoadDoesNothing) {
    game::SceneManager* changer = MakeChanger();
    // No target was set, so the call must not start a load and the progress stays at -1.
    changer->StartLoading();
    engine_->Step(kFrame);
    EXPECT_EQ(changer->GetLoadProgress(), -1);
    // A loading scene opened without a target waits with an empty bar.
    ASSERT_TRUE(engine_->LoadSceneNow("LoadingScene"));
    for (int i = 0; i < 60; ++i) engine_->Step(kFrame);
    ASSERT_EQ(Active(), "LoadingScene");
    EXPECT_EQ(Bar()->fillAmount, 0);
}

// Opens a level with its in-level menu on top of the scene changer's setup. Start() may be called
// again within a test to get a fresh level.
class InGameMenuTest : public SceneChangerTest {
  protected:
    void Start() override {
        SceneChangerTest::Start();
        // Made before the level is loaded; it outlives scene changes, so the pointer still holds
        // after the load.
        changer_ = MakeChanger();
        ASSERT_TRUE(engine_->LoadSceneNow("level_912"));
        // Loading directly goes past MoveToScene(), so the number is set by hand.
        GameController::CurrentLevelNumber = 912;
        engine_->Step(kFrame);
        menuObject_ = engine::SceneManager::ActiveScene()->GetRootGameObjects().front();
        menu_ = menuObject_->GetComponent<InGameMenu>();
        // A value other than "MapScene", so the exit test can see that leaving through the menu
        // overwrites it.
        game::ProfileManager::SetString("AfterCartooneScene", "level_912");
    }
    GameObject* Simple() const { return menuObject_->FindChild("simple_panel"); }
    std::string TextOf(const char* path) const {
        return Simple()->Find(path)->GetComponent<engine::Text>()->text;
    }
    game::SceneManager* changer_ = nullptr;
    // This and menu_ point into the open level and are of no use once it has been left; Start()
    // fills them in again.
    GameObject* menuObject_ = nullptr;
    InGameMenu* menu_ = nullptr;
};

TEST_F(InGameMenuTest, TheGameStandsStillWhileTheMenuIsOpen) {
    menuObject_->SetActive(true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const double before = engine::Time::time();
    for (int i = 0; i < 10; ++i) engine_->Step(kFrame);
    // An exact comparison is right here: with a scale of 0 each frame adds nothing, so no rounding
    // can creep in.
    EXPECT_EQ(engine::Time::time(), before);
    menuObject_->SetActive(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(InGameMenuTest, EveryExitLeavesThroughTheLoadingSceneAndUnpauses) {
    struct Case {
        const char* button;
        const char* next;
        int level, menuNumber;
    };
    // Three kinds of name: "continue_button" opens the main menu on page 92 and keeps level 912,
    // "Restart" stands for the level being played, and a level's own name moves the number with
    // it, here to 905.
    for (Case c : {Case{"continue_button", "MainMenuScene", 912, 92}, Case{"Restart", "level_912", 912, 0},
                   Case{"level_905", "level_905", 905, 0}}) {
        SCOPED_TRACE(c.button);
        // The exit before this one replaced the level, so each case needs a new level and menu,
        // with the menu number back at 0.
        Start();
        menuObject_->SetActive(true);
        menu_->MoveToScene(c.button);
        EXPECT_EQ(game::ProfileManager::GetString("AfterCartooneScene", ""), "MapScene");
        EXPECT_EQ(changer_->next_scene, c.next);
        EXPECT_EQ(GameController::CurrentLevelNumber, c.level);
        EXPECT_EQ(GameController::CurrentMenuNumber, c.menuNumber);
        engine_->Step(kFrame);
        EXPECT_EQ(Active(), "LoadingScene");
        // Opening the menu had stopped time. With the scale still at 0 the loading scene would run
        // with game time standing still.
        EXPECT_EQ(engine::Time::timeScale(), 1);
        RunLoading();
        EXPECT_EQ(Active(), c.next);
    }
}

TEST_F(InGameMenuTest, TheConfirmationPanelShowsTheTargetAndLeavesOnYes) {
    menuObject_->SetActive(true);
    engine_->Step(kFrame);
    menu_->ShowSimplePanel("Restart");
    menu_->ShowSimplePanel("Cartoon_test");  // the later target replaces the earlier one
    EXPECT_TRUE(Simple()->activeSelf());
    EXPECT_FALSE(menu_->IsCurrent()) << "the menu hands over to its confirmation";
    // Keys without a text in the tables show as themselves.
    EXPECT_EQ(TextOf("title"), "Cartoon_test_title");
    EXPECT_EQ(TextOf("PanelSmall/Header"), "Cartoon_test_header");
    const int before = MoveLines();
    Simple()->FindChild("yes_button")->GetComponent<engine::Button>()->onClick.Invoke();
    // Exactly one more line, although the panel was shown twice: if "Restart" were still tied to
    // the button as well, one click would log two moves.
    EXPECT_EQ(MoveLines(), before + 1);
    EXPECT_EQ(changer_->next_scene, "Cartoon_test");
}

}  // namespace
