// The level clock, closing and completion, hearts, chain bonuses, the side
// panel choice and the level's objects.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/level/LevelFixture.h"

using namespace leveltest;

namespace {

using game::LevelController;

// Load clears LastOutcome, so the second pass cannot succeed on the outcome left by the first. The
// three steps before Open show that a spent clock does nothing while the interface panel is
// inactive.
TEST_F(LevelTest, AClockOfZeroOrLessClosesAndCompletesAsSoonAsThePanelOpens) {
    for (float time : {0.f, -5.f}) {
        Load({.allLevelTime = time});
        Steps(3);
        EXPECT_FALSE(level.sign->activeSelf());
        EXPECT_FALSE(level.squareSign->activeSelf());
        EXPECT_FALSE(LevelController::LastOutcome);
        Open();
        Steps(1);
        // Both layouts' clocks read "closed", whichever panel is showing.
        EXPECT_TRUE(level.sign->activeSelf()) << time;
        EXPECT_TRUE(level.squareSign->activeSelf()) << time;
        EXPECT_TRUE(level.controller->IsEndLevel);
        ASSERT_TRUE(LevelController::LastOutcome) << time;
        EXPECT_EQ(LevelController::LastOutcome->money, 0);
    }
}

// Seconds rounds to whole steps of 1/60 s. After Open come 1 + 60 + 57 = 118 steps, or 1.97 s,
// just short of the 2 s clock; the last 6 bring it to 124 steps, or 2.07 s, just past it.
TEST_F(LevelTest, ALevelWithoutQueuesCompletesWhenTheClockRunsOut) {
    Load({.allLevelTime = 2});
    Steps(2);
    Open();
    Steps(1);
    Seconds(1);
    // Half the clock left: half a bar and the hand half way round.
    EXPECT_NEAR(level.wide.clock->fillAmount, 0.5f, 0.01f);
    // Half a turn may be reported as 180 or -180 degrees, so only the size of the angle is
    // compared.
    EXPECT_NEAR(std::abs(level.wide.arrow->transform().localRotation().ZAngle()), 180.f, 4.f);
    EXPECT_FALSE(level.controller->IsEndLevel);
    Seconds(0.95);
    EXPECT_FALSE(LevelController::LastOutcome);
    Seconds(0.1);
    EXPECT_TRUE(level.sign->activeSelf());
    EXPECT_TRUE(LevelController::LastOutcome);
    EXPECT_LE(level.wide.clock->fillAmount, 0.f);
}

// Closing and completing are separate: IsEndLevel and the sign follow the clock, while LastOutcome
// also waits for InGameClientCount to reach zero.
TEST_F(LevelTest, TheClockStopsWhileTheGameIsPausedAndClosingWaitsForTheLastClient) {
    Load({.allLevelTime = 1});
    Steps(1);
    Open();
    Steps(1);
    engine::Time::SetTimeScale(0);
    // These 300 steps would use up the 1 s clock many times over if it ran on unscaled time.
    Seconds(5);
    EXPECT_FALSE(level.controller->IsEndLevel);
    engine::Time::SetTimeScale(1);
    level.controller->InGameClientCount = 1;
    Seconds(1.1);
    EXPECT_TRUE(level.controller->IsEndLevel);
    EXPECT_TRUE(level.sign->activeSelf());
    Seconds(3);
    EXPECT_FALSE(LevelController::LastOutcome);
    level.controller->InGameClientCount = 0;
    Steps(1);
    EXPECT_TRUE(LevelController::LastOutcome);
}

// The thresholds are 700, 900 and 1100. Each of the first three numbers is the percentage covered
// between the previous threshold and its own: 950 fills two stars and gives (950 - 900) / 200 = 25
// for the third. The fourth number is 20 per heart up to four hearts, and 101 from five on, which
// is also when the heart counts as collected. starCount is the number of full stars.
TEST_F(LevelTest, StarsAndTheHeartScoreAtCompletion) {
    struct Case {
        int money, hearts;
        std::array<int, 4> stars;
        int starCount;
        bool heartCollected;
    } cases[] = {
        {950, 6, {100, 100, 25, 101}, 2, true},   {350, 0, {50, 0, 0, 0}, 0, false},
        {1300, 5, {100, 100, 100, 101}, 3, true}, {700, 1, {100, 0, 0, 20}, 1, false},
        {1000, 3, {100, 100, 50, 60}, 2, false},  {0, 4, {0, 0, 0, 80}, 0, false},
    };
    for (const Case& c : cases) {
        Load();
        Steps(1);
        level.controller->AddMoney("Order", c.money, {0, 0, 0});
        for (int i = 0; i < c.hearts; ++i) level.controller->AddBonus("FromClient", {0, 0, 0});
        // Completes the level directly, so neither the clock nor an open interface panel is
        // needed.
        level.controller->SetLevelComplete();
        ASSERT_TRUE(LevelController::LastOutcome);
        EXPECT_EQ(LevelController::LastOutcome->stars, c.stars) << c.money << " " << c.hearts;
        EXPECT_EQ(LevelController::LastOutcome->starCount, c.starCount) << c.money;
        EXPECT_EQ(LevelController::LastOutcome->isHeartCollected, c.heartCollected) << c.hearts;
        EXPECT_EQ(LevelController::LastOutcome->money, c.money);
        // Matters for the case with 6 hearts, one more than the heart needs: the bar must not
        // overfill.
        EXPECT_LE(level.wide.heart->fillAmount, 1.f);
    }
}

// The gaps fall on either side of each window: 9 and 11 s for food, 4 and 6 s for money. Every
// case loads the level again because the first check only starts a window. The interface panel is
// never opened, so the windows run down without it.
TEST_F(LevelTest, ChainBonusesOnlyInsideTheirWindows) {
    struct Case {
        bool food;
        double gap;
        int bonus;
    } cases[] = {{true, 9, 5}, {true, 11, 0}, {false, 4, 10}, {false, 6, 0}};
    for (const Case& c : cases) {
        Load();
        Steps(1);
        auto check = [&] {
            if (c.food)
                level.controller->CheckFoodBonus("PayoffStack", {1, 1, 0});
            else
                level.controller->CheckMoneyBonus("OrderStack", {1, 1, 0});
        };
        check();  // the first of a level never earns a bonus
        EXPECT_EQ(level.wide.money->MoneyCount, 0);
        Seconds(c.gap);
        check();
        // No ordinary payment is added, so the money bar holds the bonus alone.
        EXPECT_EQ(level.wide.money->MoneyCount, c.bonus) << c.food << " " << c.gap;
    }
}

// The paused check starts the 5 s window, and 30 s of paused steps take nothing from it. After 4 s
// of running time 1 s is still left, so the second check earns the 10.
TEST_F(LevelTest, APaymentWhilePausedStillResetsTheWindowWhichThenWaits) {
    Load();
    Steps(1);
    engine::Time::SetTimeScale(0);
    level.controller->CheckMoneyBonus("OrderStack", {1, 1, 0});
    Seconds(30);
    engine::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(level.controller->BonusMoneyTimeLeft, 5.f);
    Seconds(4);
    level.controller->CheckMoneyBonus("OrderStack", {1, 1, 0});
    EXPECT_EQ(level.wide.money->MoneyCount, 10);
}

// Build hands the controller the wide panel's parts and marks the screen as square, so every
// reference checked here must have been switched over by the controller. The square panel's 10, 20
// and 30 must give way to the wide panel's thresholds.
TEST_F(LevelTest, ASquareScreenUsesTheSecondPanelWithTheLevelsThresholds) {
    Load({.square = true, .squareLevels = {10, 20, 30}});
    Steps(1);
    EXPECT_FALSE(level.wide.root->activeSelf());
    EXPECT_TRUE(level.square.root->activeSelf());
    EXPECT_EQ(level.controller->ComponentHolder.get(), level.square.root);
    EXPECT_EQ(level.controller->MoneyBar.get(), level.square.money);
    EXPECT_EQ(level.controller->HeartBar.get(), level.square.heart);
    // Build never assigns TimeBar, so the controller has to find the clock inside the chosen panel
    // by itself. The object names and nesting in AddHolder therefore matter.
    EXPECT_EQ(level.controller->TimeBar.get(), level.square.clock);
    EXPECT_EQ(level.controller->LevelText.get(), level.square.levelText);
    EXPECT_EQ(level.square.money->StarLevels, (std::vector<float>{700, 900, 1100}));
    // A tenth above the top threshold: 1100 * 1.1 = 1210. This is the full width of the bar, so on
    // 300 units the 900 marker stands at about 223.
    EXPECT_EQ(level.square.money->MaxMoney, 1210);
    // The middle marker stays where the level's second threshold puts it.
    EXPECT_NEAR(level.square.money->Stars[1]->rectTransform()->anchoredPosition().x, 300.f * 900 / 1210,
                0.01f);
}

TEST_F(LevelTest, AWideScreenKeepsTheFirstPanel) {
    Load();
    Steps(1);
    EXPECT_TRUE(level.wide.root->activeSelf());
    EXPECT_FALSE(level.square.root->activeSelf());
    EXPECT_EQ(level.controller->MoneyBar.get(), level.wide.money);
    EXPECT_EQ(level.controller->TimeArrow.get(), level.wide.arrow);
}

// Registers its own builder in place of Load, since the objects must be in the scene before it
// wakes. The raw pointers stay usable after the moves because the parent then owns the same
// objects.
TEST_F(LevelTest, ObjectsHideBehindThePreLevelScreensAndComeBack) {
    GameObject* oven = nullptr;
    GameObject* box = nullptr;
    engine::SceneManager::RegisterBuilder("level", [&](engine::Scene& s) {
        Build(level, s, {});
        auto world = std::make_unique<GameObject>("Kitchen");
        auto o = std::make_unique<GameObject>("Oven");
        o->transform().SetLocalPosition({1, 2, 3});
        o->AddComponent<game::InteractableObject>()->Name = "oven";
        oven = o.get();
        world->AttachChild(std::move(o));
        auto b = std::make_unique<GameObject>("Box");
        b->AddComponent<game::InteractableObject>()->Name = "box";
        box = b.get();
        world->AttachChild(std::move(b));
        // Inactive from the start, so it is left out of both counts below although it shares the
        // name "oven".
        auto off = std::make_unique<GameObject>("Broken");
        off->AddComponent<game::InteractableObject>()->Name = "oven";
        off->SetActive(false);
        world->AttachChild(std::move(off));
        s.AddRoot(std::move(world));
    });
    ASSERT_TRUE(engine.LoadSceneNow("level"));
    Steps(1);
    EXPECT_EQ(level.controller->LevelObjectsList.size(), 2u);
    EXPECT_EQ(level.controller->GetObjectCount("oven"), 1);
    // Hiding moves an object 1000 back along z, from 3 to -997, and leaves x and y alone.
    EXPECT_EQ(oven->transform().position(), (engine::Vec3{1, 2, -997}));
    // The box was registered and is now gone, so ActivateAllObjects has to cope with an entry
    // whose object no longer exists.
    GameObject::Destroy(box);
    Steps(1);
    level.controller->ActivateAllObjects();
    EXPECT_EQ(oven->transform().position(), (engine::Vec3{1, 2, 3}));
}

// Sprites are told apart by identity, not by content: cake and tea are both default-made yet count
// as two, and a third one made the same way is not found.
TEST_F(LevelTest, ExistingResourcesHaveNoDuplicatesAndNoEmptyEntries) {
    Load();
    auto cake = std::make_shared<engine::Sprite>();
    auto tea = std::make_shared<engine::Sprite>();
    LevelController& lc = *level.controller;
    lc.AddExistResourse(cake);
    lc.AddExistResourse(nullptr);
    lc.AddExistResourse(cake);
    lc.AddExistResourse(tea);
    EXPECT_EQ(lc.ExistResourse.size(), 2u);
    EXPECT_TRUE(lc.IsExistResourse(tea));
    EXPECT_FALSE(lc.IsExistResourse(nullptr));
    EXPECT_FALSE(lc.IsExistResourse(std::make_shared<engine::Sprite>()));
}

// With no cartoon set the level leads back to the map; a name in AfterLevelCartoon takes
// precedence and is returned unchanged.
TEST_F(LevelTest, TheNextSceneIsTheCartoonOrTheMap) {
    Load();
    EXPECT_EQ(level.controller->GetNextScene(), "MapScene");
    level.controller->AfterLevelCartoon = "cartoon_3";
    EXPECT_EQ(level.controller->GetNextScene(), "cartoon_3");
}

}  // namespace
