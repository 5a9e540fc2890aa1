// Cartoons: each picture stays up for SingleStringTime or until a click, the
// last one hands over to the chained cartoon or leaves for the stored scene
// (or the cartoon's own ThenScene), and every way out leaves once with one
// story event.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/progress/ProfileFixture.h"
#include "game/publisher/MvController.h"
#include "game/shell/CartoonScene.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"

using engine::GameObject;
using game::CartoonScene;

namespace {

// Twenty of these steps make up the one second that Make() gives each picture.
constexpr double kStep = 0.05;

struct Story {
    int level;
    bool isSkipped, isBeforeLevel;
    bool operator==(const Story&) const = default;
};

// Records each story event in order, so a test can compare the whole list and catch a second event
// as well as a wrong one.
struct StoryLog : mvsdkInterface::VoidEventHandler {
    std::vector<Story> stories;
    void OnStoryFinished(int level, bool isSkipped, bool isBeforeLevel) override {
        stories.push_back({level, isSkipped, isBeforeLevel});
    }
};

class CartoonSceneTest : public ProfileFixture {
  protected:
    static constexpr const char* kStandIns[] = {"level_3", "MainMenuScene"};
    // The recorder is put in after the hooks are reset. The level number starts at 1, unlike the 3
    // that Make() gives its cartoons, so a test can tell that leaving has set it. The scenes a
    // cartoon may leave for get empty builders, so that moving there builds nothing.
    void Start() override {
        ProfileFixture::Start();
        mvsdkInterface::MvController::ResetHooks();
        mvsdkInterface::MvController::EventHandler = stories_;
        game::GameController::CurrentLevelNumber = 1;
        GameObject::Create("SceneManager")->AddComponent<game::SceneManager>();
        engine_->Step(kStep);
        for (const char* scene : kStandIns)
            engine::SceneManager::RegisterBuilder(scene, [](engine::Scene&) {});
    }
    void TearDown() override {
        // The stand-ins go with the test: later tests load the shipped scenes.
        for (const char* scene : kStandIns) engine::SceneManager::RegisterBuilder(scene, nullptr);
        mvsdkInterface::MvController::ResetHooks();
        ProfileFixture::TearDown();
    }
    // A cartoon with these text keys and this many pictures under a root that
    // holds the "Text" field; inactive when it is a chained one.
    CartoonScene* Make(std::vector<std::string> texts, int pictures, bool active = true) {
        // The root is made once per test and shared by its cartoons, so a chained cartoon writes
        // into the same text field as the one before it.
        if (!root_) {
            root_ = GameObject::Create("Interface", nullptr, true);
            GameObject::Create("Text", root_, true)->AddComponent<engine::Text>();
        }
        GameObject* o = GameObject::Create("Cartoon" + std::to_string(count_++), root_, true);
        for (int i = 0; i < pictures; ++i) GameObject::Create("Frame" + std::to_string(i), o, true);
        // Switched off before the component is added, so a chained cartoon is already inactive
        // when it gets its CartoonScene.
        o->SetActive(active);
        auto* cartoon = o->AddComponent<CartoonScene>();
        cartoon->Texts = std::move(texts);
        cartoon->SingleStringTime = 1;
        cartoon->Level = 3;
        cartoon->isBeforeLevel = true;
        return cartoon;
    }
    const std::string& Shown() const { return root_->FindChild("Text")->GetComponent<engine::Text>()->text; }
    // One flag per child in child order, read from the object's own switch: {true, false} means
    // the first picture is up and the second is not.
    std::vector<bool> Pictures(CartoonScene* c) const {
        std::vector<bool> up;
        for (int i = 0; i < c->gameObject()->childCount(); ++i)
            up.push_back(c->gameObject()->GetChild(i)->activeSelf());
        return up;
    }
    void Run(double seconds) {
        // The small tolerance keeps rounding in the summed steps from adding a frame: Run(1.0) is
        // 20 steps and Run(0.9) is 18.
        for (double t = 0; t < seconds - 1e-9; t += kStep) engine_->Step(kStep);
    }
    // Press and release arrive in the same frame, and that frame also moves the cartoon's clock on
    // by kStep.
    void Click() {
        engine::Input::InjectPointerDown({5, 5});
        engine::Input::InjectPointerUp({5, 5});
        engine_->Step(kStep);
    }
    // Counts moves by the exact log line, so the text here must stay the same as the one that is
    // logged.
    int Moves() const {
        return static_cast<int>(
            std::count(log_.begin(), log_.end(), "!!!!!!!!!!! MOVE TO SCENE !!!!!!!!!!!"));
    }
    std::string Next() const { return game::SceneManager::Instance->next_scene; }
    std::shared_ptr<StoryLog> stories_ = std::make_shared<StoryLog>();
    GameObject* root_ = nullptr;
    int count_ = 0;
};

TEST_F(CartoonSceneTest, TwoPicturesLeaveAfterTwiceTheirTimeForTheStoredScene) {
    game::ProfileManager::SetString("AfterCartooneScene", "level_3");
    CartoonScene* cartoon = Make({"first", "second"}, 2);
    // The name is taken before the cartoon leaves, since the seen mark is asked for under the
    // scene it played in.
    const std::string scene = engine::SceneManager::ActiveSceneName();
    engine_->Step(kStep);
    EXPECT_EQ(Shown(), "first");
    EXPECT_EQ(Pictures(cartoon), (std::vector<bool>{true, false}));
    Run(1.0);
    EXPECT_EQ(Shown(), "second");
    EXPECT_EQ(Pictures(cartoon), (std::vector<bool>{false, true}));
    // 39 steps so far, 1.95 seconds, just short of the two pictures' time.
    Run(0.9);
    EXPECT_EQ(Moves(), 0);
    EXPECT_FALSE(CartoonScene::IsSeen(scene));
    // The 40th step reaches 2.0 seconds; the spare ones allow for rounding in the timer. Stopping
    // at the first move lets the checks below see the state right after leaving.
    for (int i = 0; i < 3 && Moves() == 0; ++i) engine_->Step(kStep);
    EXPECT_EQ(Moves(), 1) << "after 2 x SingleStringTime";
    EXPECT_EQ(Shown(), "") << "the text goes with the cartoon";
    EXPECT_EQ(Next(), "level_3");
    EXPECT_TRUE(CartoonScene::IsSeen(scene)) << "the player has seen this story now";
    EXPECT_EQ(game::GameController::CurrentLevelNumber, 3);
    EXPECT_EQ(stories_->stories, (std::vector<Story>{{3, false, true}}));
}

TEST_F(CartoonSceneTest, AClickOnTheLastPictureLeavesAtOnceAndASkipWithItLeavesOnce) {
    CartoonScene* cartoon = Make({"first", "second"}, 2);
    engine_->Step(kStep);
    Click();
    EXPECT_EQ(Shown(), "second");
    // The skip button's click also ends the last picture: still one leave.
    engine::Input::InjectPointerDown({5, 5});
    engine::Input::InjectPointerUp({5, 5});
    // Called before the engine steps, so the skip and the click on the last picture fall into the
    // same frame.
    cartoon->SkipCartoon();
    engine_->Step(kStep);
    // Longer than a picture's time, so a timer still running would show up as a second move.
    Run(2.0);
    EXPECT_EQ(Moves(), 1);
    // The skip decides the flag even though a click came with it.
    EXPECT_EQ(stories_->stories, (std::vector<Story>{{3, true, true}}));
    // Without a stored scene the cartoon goes on to the map, not to nowhere.
    EXPECT_EQ(Next(), "MainMenuScene");
    EXPECT_GT(game::GameController::CurrentMenuNumber, 0);
}

TEST_F(CartoonSceneTest, AChainedCartoonFollowsAndTheSkipEndsTheWholeChain) {
    CartoonScene* first = Make({"a1"}, 1);
    CartoonScene* second = Make({"b1", "b2"}, 2, false);
    first->NextCartoon = second;
    engine_->Step(kStep);
    // The first cartoon has a single picture, so one click ends it and switches the second one on.
    Click();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    ASSERT_TRUE(second->gameObject()->activeSelf());
    // The chained cartoon is given a frame of its own before its first text is checked.
    engine_->Step(kStep);
    EXPECT_EQ(Shown(), "b1");
    EXPECT_EQ(Moves(), 0) << "handing over is no leave";
    first->SkipCartoon();  // the skip button stays bound to the first one
    // Enough time for both of the second cartoon's pictures to run out, so a chain that went on
    // after the skip would leave again.
    Run(3.0);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(stories_->stories.size(), 1u);
}

TEST_F(CartoonSceneTest, AThenSceneWinsOverTheStoredScene) {
    // The ending goes on to the credits even though the level stored the map.
    game::ProfileManager::SetString("AfterCartooneScene", "MapScene");
    CartoonScene* ending = Make({"first", "last"}, 2);
    // Set along with a stored scene, so the test shows which of the two wins.
    ending->ThenScene = "level_3";
    engine_->Step(kStep);
    Click();
    Click();
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Next(), "level_3");
    EXPECT_EQ(game::ProfileManager::GetString("AfterCartooneScene", ""), "MapScene")
        << "the stored scene stays for whatever comes after";
    // Clicking through every picture is not a skip, so the flag stays false.
    EXPECT_EQ(stories_->stories, (std::vector<Story>{{3, false, true}}));
}

TEST_F(CartoonSceneTest, FewerPicturesThanTextsKeepTheLastPictureUp) {
    CartoonScene* cartoon = Make({"first", "second", "third"}, 1);
    engine_->Step(kStep);
    // The mismatch is expected to be reported in the log, not to stop the cartoon.
    EXPECT_NE(std::find_if(
                  log_.begin(), log_.end(),
                  [](const std::string& l) { return l.find("1 pictures for 3 texts") != std::string::npos; }),
              log_.end());
    Click();
    Click();
    EXPECT_EQ(Shown(), "third");
    EXPECT_EQ(Pictures(cartoon), (std::vector<bool>{true}));
    // The texts set the length here: with three of them it takes a third click to leave, though
    // there is only one picture.
    Click();
    EXPECT_EQ(Moves(), 1);
}

}  // namespace
