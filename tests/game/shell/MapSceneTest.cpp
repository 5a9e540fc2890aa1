// The level map of the main menu: prerequisites, locks, stars and their
// one-time pop-in, the pointer and the play button, paging by arrows and by
// swipe, the extras holder and the level description opened by a button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/bot/BotPlayer.h"
#include "game/level/LevelController.h"
#include "game/progress/LevelDescription.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/CMapScene.h"
#include "game/shell/CartoonScene.h"
#include "game/shell/GameController.h"
#include "game/shell/LevelButton.h"
#include "game/shell/PlayButton.h"
#include "game/widgets/Panel.h"
#include "support/Players.h"
#include "support/ScriptedLevelRun.h"

namespace {

using game::CMapScene;
using game::ProfileManager;

constexpr double kFrame = 1.0 / 60;

void WinFirstStar(int level) {
    ProfileManager::SetStarValue(0, level, 100);
}

class MapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game::BuildOverrides::Clear();
        // Without a player the menu asks for a name instead of showing the map.
        thc_test::MakePlayer();
    }
    void TearDown() override {
        game::BuildOverrides::Clear();
        game::GameController::CurrentMenuNumber = 0;
    }

    // Loads the main menu as a return from a level does: straight onto the map.
    CMapScene& OpenMap() {
        game::GameController::CurrentMenuNumber = 1;
        EXPECT_TRUE(engine().LoadSceneNow("MainMenuScene")) << engine().lastLoadError();
        engine().Step(kFrame);
        map_ = Find("MapPanel");
        if (!map_ || !map_->activeInHierarchy() || !map_->GetComponent<CMapScene>()) {
            ADD_FAILURE() << "the map did not open: "
                          << (map_ ? "inactive or without its controller" : "missing");
            std::abort();
        }
        return *map_->GetComponent<CMapScene>();
    }
    engine::GameObject* Find(const std::string& path) {
        for (engine::GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
            if (engine::GameObject* found = root->Find(path)) return found;
        return nullptr;
    }
    engine::GameObject* Level(int n) {
        const std::string holder = n > 100 ? "ExtraLevels" : "StandartLevels";
        return map_->Find("Move/" + holder + "/level_" + std::to_string(n));
    }
    bool IsOpen(int n) { return Level(n)->GetComponent<engine::Button>()->interactable; }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) engine().Step(kFrame);
    }
    engine::Engine& engine() { return run_.engine(); }

    thc_test::ScriptedLevelRun run_{"map", 1, true};
    engine::GameObject* map_ = nullptr;
};

TEST(MapRules, DefaultPrerequisiteTablesCoverEveryButtonAndChainTheLevels) {
    CMapScene map;
    struct Case {
        int level, previous;
    } cases[] = {{1, 1},     {2, 1},       {45, 44},     {46, 45},    {60, 59},   {61, 10},
                 {62, 20},   {66, 60},     {67, 67},     {99, 99},    {101, 101}, {102, 101},
                 {118, 117}, {1001, 1001}, {1015, 1014}, {1016, 1015}};
    for (auto c : cases) EXPECT_EQ(map.GetPreviousIndex(c.level), c.previous) << c.level;
    // Tables shorter than the map's buttons (scene data) are not read out of range.
    map.extraLevelActivators = {0, 101};
    EXPECT_EQ(map.GetPreviousIndex(101), 101);
    EXPECT_EQ(map.GetPreviousIndex(118), 117);
}

TEST_F(MapTest, TheMapsExtrasOpenThreeToASettingsFinishedStory) {
    CMapScene& map = OpenMap();
    struct Case {
        int level, previous;
    } cases[] = {{101, 10}, {102, 101}, {103, 10}, {104, 20}, {105, 104}, {106, 20}, {116, 60}, {118, 60}};
    for (auto c : cases) EXPECT_EQ(map.GetPreviousIndex(c.level), c.previous) << c.level;
}

TEST_F(MapTest, PackedPrerequisitesNeedEveryLevel) {
    CMapScene& map = OpenMap();
    map.standartLevelActivators[21] = 200019;
    EXPECT_FALSE(map.AllPreviousDone(21));
    WinFirstStar(19);
    EXPECT_FALSE(map.AllPreviousDone(21));
    ProfileManager::SetStarValue(1, 20, 30);  // second-star progress counts as done
    EXPECT_TRUE(map.AllPreviousDone(21));
    EXPECT_EQ(CMapScene::PrerequisiteNames(200019), "19, 20");
    EXPECT_EQ(CMapScene::PrerequisiteNames(61), "1B");
    EXPECT_EQ(CMapScene::PrerequisiteNames(101), "1A");
}

TEST(MapRules, SwipeNeedsAQuickLongMostlyLevelMove) {
    struct Case {
        engine::Vec2 end;
        double seconds;
        int direction;
    } cases[] = {{{-300, 0}, 0.3, 1}, {{300, 20}, 0.3, -1}, {{-9, 0}, 0.1, 0},
                 {{-300, 0}, 1.5, 0}, {{200, 300}, 0.3, 0}, {{0, 0}, 0.1, 0}};
    for (auto c : cases)
        EXPECT_EQ(CMapScene::SwipeDirection({640, 360}, {640 + c.end.x, 360 + c.end.y}, c.seconds),
                  c.direction)
            << c.end.x << "," << c.end.y << " in " << c.seconds;
}

TEST_F(MapTest, AFreshPlayerHasOnlyTheFirstLevelOpen) {
    CMapScene& map = OpenMap();
    EXPECT_EQ(map.CurrentLevelScreen, 0);
    EXPECT_EQ(map.lastLevels[0], 1);
    EXPECT_TRUE(IsOpen(1));
    for (int n : {2, 10, 61, 101}) EXPECT_FALSE(IsOpen(n)) << n;
    EXPECT_FALSE(Level(1)->FindChild("Lock")->activeSelf());
    EXPECT_TRUE(Level(2)->FindChild("Lock")->activeSelf());
    engine::GameObject* pointer = map_->Find("Move/StandartLevels/pointer");
    EXPECT_TRUE(pointer->activeInHierarchy());
    EXPECT_EQ(pointer->rectTransform()->anchoredPosition().x,
              Level(1)->rectTransform()->anchoredPosition().x);
    EXPECT_EQ(Level(61)->FindChild("Index")->GetComponent<engine::Text>()->text, "1B");

    // The closed level's bubble names what opens it; the open one shows none.
    auto hover = [&](int n) {
        Level(n)->GetComponent<engine::EventTrigger>()->onPointerEnter.Invoke(engine::PointerEventData{});
    };
    engine::GameObject* bubble = map_->Find("Move/Bubble");
    hover(1);
    EXPECT_FALSE(bubble->activeSelf());
    hover(2);
    ASSERT_TRUE(bubble->activeSelf());
    EXPECT_EQ(bubble->GetComponentInChildren<engine::Text>(true)->text, "Opens after level 1");

    // The play button opens level 1's description, whose Play first tells the
    // story: the intro, which then leads into the level.
    map_->Find("Controls/PlayButton")->GetComponent<engine::Button>()->onClick.Invoke();
    auto* description = map_->Find("LevelDescription")->GetComponent<game::LevelDescription>();
    ASSERT_TRUE(description->gameObject()->activeSelf());
    EXPECT_EQ(description->LevelIndex, 1);
    EXPECT_TRUE(map_->Find("LevelDescription/Buttons/Cartoon_Intro"));
    EXPECT_EQ(ProfileManager::GetString("AfterCartooneScene", ""), "level_1");
    // Once the intro has been seen, Play goes straight into the level.
    description->GetComponent<game::Panel>()->Close();
    ProfileManager::SetProperty(game::CartoonScene::SeenKey("Cartoon_Intro"), 1);
    Level(1)->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(map_->Find("LevelDescription/Buttons/level_1"));
}

TEST_F(MapTest, ReplayButtonsShowTheCartoonsOfWonLevelsAndComeBackToTheMap) {
    game::BuildOverrides::SetEdition("collector");
    for (int n = 1; n <= 50; ++n) WinFirstStar(n);
    OpenMap();
    // Level 50 unlocks both of its stories; the ending waits for level 60.
    struct Case {
        int n;
        bool shown;
    } cases[] = {{1, true}, {2, true}, {4, true}, {5, true}, {6, true}, {7, true}, {8, false}};
    for (auto c : cases) {
        engine::GameObject* button = map_->FindDescendant("cartoon_" + std::to_string(c.n), true);
        ASSERT_TRUE(button) << c.n;
        EXPECT_EQ(button->activeSelf(), c.shown) << c.n;
    }
    ProfileManager::SetString("AfterCartooneScene", "level_1");
    map_->FindDescendant("cartoon_1", true)->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(ProfileManager::GetString("AfterCartooneScene", ""), "MapScene");
    Run(0.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Cartoon_Intro");
}

TEST_F(MapTest, TheMapOpensOnTheSettingOfTheNextLevel) {
    game::BuildOverrides::SetEdition("collector");
    for (int n = 1; n <= 12; ++n) WinFirstStar(n);
    CMapScene& map = OpenMap();
    EXPECT_EQ(map.lastLevels[0], 13);
    EXPECT_EQ(map.CurrentLevelScreen, 1);
    for (int n : {11, 13, 20, 62}) EXPECT_TRUE(Level(n)->activeInHierarchy()) << n;
    for (int n : {1, 10, 21, 61}) EXPECT_FALSE(Level(n)->activeInHierarchy()) << n;
    EXPECT_TRUE(IsOpen(12) && IsOpen(13) && IsOpen(61));
    EXPECT_FALSE(IsOpen(14));
    EXPECT_FALSE(IsOpen(62));
}

// Every extra ships now; each opens with its setting's story.
TEST_F(MapTest, ShippedExtrasOpenWithTheirSettingsStory) {
    game::BuildOverrides::SetEdition("collector");
    for (int n = 1; n <= 50; ++n) WinFirstStar(n);
    OpenMap();
    EXPECT_TRUE(IsOpen(65));
    EXPECT_TRUE(IsOpen(115));   // the tea house's card game opens with its story
    EXPECT_TRUE(IsOpen(112));   // and the lodge's with the lodge's
    EXPECT_TRUE(IsOpen(107));   // the beach's extras open with its story
    EXPECT_TRUE(IsOpen(103));   // and the café's card game with the café's
    EXPECT_TRUE(IsOpen(101));   // the café's bonus levels too
    EXPECT_FALSE(IsOpen(102));  // the second waits for the first
}

TEST_F(MapTest, WithEveryLevelDoneThePlayButtonAimsAtTheLastLevel) {
    for (int n = 1; n <= 65; ++n) WinFirstStar(n);
    CMapScene& map = OpenMap();
    EXPECT_EQ(map.lastLevels[0], 50);
    EXPECT_EQ(map.CurrentLevelScreen, 4);
    EXPECT_EQ(map_->Find("Controls/PlayButton")->GetComponent<game::PlayButton>()->targetButton->gameObject(),
              Level(50));
}

TEST_F(MapTest, NewMarksPopInOnceInOrder) {
    WinFirstStar(1);
    ProfileManager::SetStarValue(1, 1, 100);
    ProfileManager::SetProperty(game::LevelButton::ShownKey(0, 1), 1);  // star 1 shown on an earlier visit
    ProfileManager::SetStarValue(2, 1, 100);
    OpenMap();
    engine::GameObject* star1 = Level(1)->GetChild(2);
    engine::GameObject* star2 = Level(1)->GetChild(3);
    engine::GameObject* star3 = Level(1)->GetChild(4);
    EXPECT_FALSE(Level(1)->GetChild(5)->activeSelf());  // no golden heart
    EXPECT_EQ(star1->transform().localScale().x, 1);
    EXPECT_LT(star2->transform().localScale().x, 1);
    EXPECT_EQ(star3->transform().localScale().x, 0);  // waits for the one before
    Run(game::LevelButton::ApearDelay(1) + game::LevelButton::kApearSeconds + 0.1);
    EXPECT_EQ(star2->transform().localScale().x, 1);
    EXPECT_EQ(star3->transform().localScale().x, 1);
    EXPECT_EQ(ProfileManager::GetProperty(game::LevelButton::ShownKey(2, 1)), 1);
    OpenMap();
    EXPECT_EQ(Level(1)->GetChild(4)->transform().localScale().x, 1);
}

TEST_F(MapTest, ArrowsAndSwipesPageWithinTheSettings) {
    CMapScene& map = OpenMap();
    engine::GameObject* left = map_->Find("Controls/LeftButton");
    engine::GameObject* right = map_->Find("Controls/RightButton");
    EXPECT_FALSE(left->activeSelf());
    map.ChangeLevelScreen(-1);
    EXPECT_FALSE(map.IsChangingScreen());
    right->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(map_->Find("BlackScreen")->activeSelf());
    Run(0.6);
    EXPECT_EQ(map.CurrentLevelScreen, 1);
    EXPECT_FALSE(map_->Find("BlackScreen")->activeSelf());
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(Level(11)->activeInHierarchy());
    EXPECT_FALSE(Level(1)->activeInHierarchy());

    // A quick drag to the left pulls the next setting in.
    engine::Input::InjectPointerDown({900, 360});
    engine().Step(kFrame);
    engine::Input::InjectPointerMove({600, 360});
    engine().Step(kFrame);
    engine::Input::InjectPointerUp({500, 360});
    Run(0.7);
    EXPECT_EQ(map.CurrentLevelScreen, 2);

    for (int i = 0; i < 4; ++i) {
        map.ChangeLevelScreen(1);
        Run(0.6);
    }
    EXPECT_EQ(map.CurrentLevelScreen, 4);  // the standard edition's last setting
    EXPECT_FALSE(right->activeSelf());
}

TEST_F(MapTest, TheExtrasHolderReplacesTheStoryScreens) {
    CMapScene& map = OpenMap();
    map.ShowExtraLevels(true);
    EXPECT_TRUE(Level(101)->activeInHierarchy());
    EXPECT_FALSE(Level(1)->activeInHierarchy());
    EXPECT_FALSE(map_->Find("Controls/RightButton")->activeSelf());
    EXPECT_EQ(Level(118)->FindChild("Index")->GetComponent<engine::Text>()->text, "18A");
    map.ShowExtraLevels(false);
    EXPECT_TRUE(Level(1)->activeInHierarchy());
    EXPECT_TRUE(map_->Find("Controls/RightButton")->activeSelf());
}

// A new player wins level 1 with the bot and comes back to the map: level 2
// opens with the pointer on it, and level 1 shows its stars.
TEST_F(MapTest, WinningTheFirstLevelOpensTheSecond) {
    OpenMap();
    EXPECT_FALSE(IsOpen(2));
    game::GameController::CurrentLevelNumber = 1;
    game::BotPlayer bot(game::BotKind::Expert, 7);
    engine::RunOptions ro;
    ro.seed = 7;
    ro.maxSeconds = 900;
    ro.beforeFrame = [&] { bot.BeforeFrame(); };
    ro.stopWhen = [] { return game::LevelController::LastOutcome.has_value(); };
    engine::RunResult res = engine::RunHeadless(engine(), "level_1", ro);
    ASSERT_TRUE(res.ok) << res.error;
    ASSERT_TRUE(game::LevelController::LastOutcome);
    const int stars = game::LevelController::LastOutcome->starCount;
    ASSERT_GE(stars, 1);

    CMapScene& map = OpenMap();
    EXPECT_TRUE(IsOpen(1));
    EXPECT_TRUE(IsOpen(2));
    EXPECT_FALSE(IsOpen(3));
    EXPECT_EQ(map.lastLevels[0], 2);
    EXPECT_EQ(map_->Find("Move/StandartLevels/pointer")->rectTransform()->anchoredPosition().x,
              Level(2)->rectTransform()->anchoredPosition().x);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Level(1)->GetChild(2 + k)->activeSelf(), k < stars) << k;
        EXPECT_EQ(ProfileManager::GetProperty(game::LevelButton::ShownKey(k, 1)), k < stars ? 1 : 0) << k;
    }
}

}  // namespace
