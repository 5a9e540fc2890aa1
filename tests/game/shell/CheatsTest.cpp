// The debug keys of cheat builds, and their absence elsewhere.
#include <gtest/gtest.h>
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/Cheats.h"
#include "tests/game/level/LevelFixture.h"

using namespace leveltest;
using engine::Key;
using game::ProfileManager;

namespace {

// Plays a level with a debug-key component added and checks what key presses do to money, hearts,
// profile and time scale. Start sets the cheat switch, creates the controller, loads the level and
// adds the component; Press then sends keys one at a time. The switch, the profile and the time
// scale are static, so the fixture sets them up or puts them back around a test.
class CheatsTest : public LevelTest {
  protected:
    void SetUp() override {
        ProfileManager::InstansePlayerPrefs();
        ProfileManager::CreateInstance();
    }
    void TearDown() override {
        LevelTest::TearDown();
        game::BuildOverrides::Clear();
        // The time scale test ends at 4, and the scale is static, so a later test would inherit
        // it.
        engine::Time::SetTimeScale(1);
    }
    // A level with the debug keys, in a build with or without them.
    void Start(bool cheats) {
        game::BuildOverrides::Clear();
        if (cheats) game::BuildOverrides::SetCheats(true);
        game::GameController::Initialize();
        Load();
        GameObject::Create("Cheats")->AddComponent<game::Cheats>();
        Steps(1);
    }
    void Press(Key k) {
        // Down and up get a frame of their own, so that repeated presses count separately.
        engine::Input::InjectKeyDown(k);
        Steps(1);
        engine::Input::InjectKeyUp(k);
        Steps(1);
    }
};

TEST_F(CheatsTest, KeysAddMoneyHeartsAndUpgradeMoneyAndEndTheLevel) {
    Start(true);
    ASSERT_TRUE(GameObject::FindActive("Cheats")->GetComponent<game::Cheats>());
    Press(Key::Alpha1);
    EXPECT_EQ(level.wide.money->MoneyCount, 200);
    Press(Key::Alpha2);
    EXPECT_EQ(level.controller->heartCount, 1);
    Press(Key::Alpha3);
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 100);
    Press(Key::KeypadEnter);
    ASSERT_TRUE(game::LevelController::LastOutcome);
    // 200 / 700 is 28.57 percent, and the expected star value drops the fraction.
    EXPECT_EQ(game::LevelController::LastOutcome->stars[0], 28);  // 200 of 700
}

TEST_F(CheatsTest, TimeScaleDoublesAndHalves) {
    Start(true);
    // From 1 the three presses give 2, 4 and 8; one minus then gives 4.
    for (int i = 0; i < 3; ++i) Press(Key::KeypadPlus);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 8);
    Press(Key::KeypadMinus);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 4);
}

TEST_F(CheatsTest, KeyCLeavesAnEmptyProfileWithHintsOn) {
    Start(true);
    // Both values start away from what the reset leaves, or the checks below would prove nothing.
    ProfileManager::SetProperty("UpgradeMoney", 300);
    ProfileManager::SetCommonProperty("isShowHint", 0);
    Press(Key::C);
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 0);
    EXPECT_EQ(ProfileManager::GetCommonProperty("isShowHint"), 1);
}

TEST_F(CheatsTest, WithoutTheCheatsFlagNoKeyDoesAnything) {
    Start(false);
    // The object itself is still found active; it is the component that must be gone.
    EXPECT_EQ(GameObject::FindActive("Cheats")->GetComponent<game::Cheats>(), nullptr);
    for (Key k : {Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::KeypadEnter, Key::KeypadPlus}) Press(k);
    EXPECT_EQ(level.wide.money->MoneyCount, 0);
    EXPECT_EQ(level.controller->heartCount, 0);
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 0);
    EXPECT_FALSE(game::LevelController::LastOutcome);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
