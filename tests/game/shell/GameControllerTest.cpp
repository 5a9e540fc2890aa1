// The game controller's build flags, settings of levels, square screens and
// the publisher layer's view of them.
#include <gtest/gtest.h>

#include "engine/platform/CommandLine.h"

#include "engine/core/Engine.h"
#include "engine/render/Cursor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/publisher/MvController.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameController.h"
#include "game/text/TextReplaceController.h"

using namespace game;

namespace {

// Checks how build flags are configured, overridden and queried, along with the level, screen and
// publisher rules that sit beside them. The fixture runs an engine on the shipped assets, and a
// test calls Initialize, or InitWith to force exact flags, before it asks the static queries.
// Command-line overrides live in static state and have to be set before Initialize to show in the
// controller's flags, so they are cleared around each fixture test. Tests of pure rules use no
// fixture and clear the overrides themselves where they set them.
class GameControllerTest : public ::testing::Test {
  protected:
    void SetUp() override { BuildOverrides::Clear(); }
    void TearDown() override { BuildOverrides::Clear(); }
    // Creates the controller and gives its configuration exactly these flags.
    void InitWith(BUILDS_TYPE flags) {
        // The flags are written after Initialize, so they replace whatever the shipped
        // configuration and the overrides produced. A failed ASSERT here leaves this helper but
        // not the calling test, which would run on.
        GameController::Initialize();
        ASSERT_TRUE(GameController::Instance);
        ASSERT_TRUE(GameController::Instance->_config);
        GameController::Instance->_config->_buildsType = flags;
    }
    static engine::EngineOptions ShippedAssets() {
        engine::EngineOptions o;
        o.assetsDir = THC_ASSETS_DIR;
        return o;
    }
    // A member, so the engine exists before SetUp and outlives TearDown; gtest builds a new
    // fixture object, and so a new engine, for each test.
    engine::Engine engine{ShippedAssets()};
};

// The limit is inclusive: 1300x900 is exactly 13:9 and counts as square, while one more pixel of
// width does not. 1280x1024 shows that narrower shapes than 4:3 count too.
TEST(GameControllerRules, SquareScreenUpToThirteenByNine) {
    struct Case {
        int w, h;
        bool square;
    } cases[] = {{1024, 768, true},  {1920, 1080, false}, {1300, 900, true},
                 {1301, 900, false}, {1280, 1024, true},  {2560, 1080, false}};
    for (auto c : cases)
        EXPECT_EQ(GameController::IsSquareScreenSize(c.w, c.h), c.square) << c.w << "x" << c.h;
}

// The expected indexes follow three ranges. Up to 60 ten levels share a setting, so 11 gives (11 -
// 1) / 10 = 1; from 61 to 100 the index moves with the level, so 100 gives 39; from 101 three
// levels share one, so 106 gives (106 - 101) / 3 = 1. The publisher's number is the index plus one
// up to 100, but from 101 it is the level less 100, so 106 gives 6 and not 2.
TEST(GameControllerRules, SettingIndexAndThePublishersOneCountedFromOne) {
    GameController::GameEventHandeler handler;
    struct Case {
        int level, setting, publisherChapter;
    } cases[] = {{1, 0, 1},     {10, 0, 1},  {11, 1, 2},  {60, 5, 6},  {61, 0, 1},  {62, 1, 2},
                 {100, 39, 40}, {101, 0, 1}, {104, 1, 4}, {105, 1, 5}, {106, 1, 6}, {118, 5, 18}};
    for (auto c : cases) {
        EXPECT_EQ(GameController::SettingIndex(c.level), c.setting) << c.level;
        EXPECT_EQ(handler.GetSettingIndex(c.level), c.publisherChapter) << c.level;
    }
}

// Logo and dictionary names are separate mappings: KOR takes the ENG logo but has a dictionary of
// its own, and the dictionary suffixes differ from the enum names, as with DCH and "de".
TEST(GameControllerRules, LogoFileNames) {
    EXPECT_EQ(GameControllerConfig::GetLogoFileNameByLang(BUILD_LANG::DCH, true), "logo_CE_DCH.png");
    EXPECT_EQ(GameControllerConfig::GetLogoFileNameByLang(BUILD_LANG::KOR, false), "logo_ENG.png");
    EXPECT_EQ(GameControllerConfig::GetLogoFileNameByLang(BUILD_LANG::RUS, false), "logo_RUS.png");
    EXPECT_EQ(GameControllerConfig::LangToDictionaryFileMap.at(BUILD_LANG::KOR), "strings_kr.xml");
    EXPECT_EQ(GameControllerConfig::LangToDictionaryFileMap.at(BUILD_LANG::DCH), "strings_de.xml");
}

// Without an Instance the queries answer true, not false. Code that asks before Initialize
// therefore sees cheats and the publisher's edition as switched on.
TEST_F(GameControllerTest, EveryFlagIsActiveUntilTheControllerExists) {
    EXPECT_FALSE(GameController::Instance);
    EXPECT_TRUE(GameController::IsTypeActive(BUILDS_TYPE::MARVOLY));
    EXPECT_TRUE(GameController::isGamePlayCheats());
}

TEST_F(GameControllerTest, IsTypeActiveNeedsEveryBit) {
    InitWith(BUILDS_TYPE::DEBUG_BUILD);
    EXPECT_TRUE(GameController::IsTypeActive(BUILDS_TYPE::DEBUG_BUILD));
    // One missing bit is enough to fail: the debug bit is set here, the cheats bit is not. NONE
    // below asks for no bit at all and so holds under whatever flags are set.
    EXPECT_FALSE(GameController::IsTypeActive(BUILDS_TYPE::DEBUG_BUILD | BUILDS_TYPE::CHEATS));
    EXPECT_TRUE(GameController::IsTypeActive(BUILDS_TYPE::NONE));
    EXPECT_TRUE(GameController::isDebugBuild());
    EXPECT_FALSE(GameController::isCollectorMode());
    GameController::GameEventHandeler handler;
    EXPECT_TRUE(handler.isDebugBuild());
}

TEST_F(GameControllerTest, ASecondInitializeChangesNothing) {
    GameController::Initialize();
    auto* first = GameController::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "GameController");
    EXPECT_EQ(first->gameObject()->scene(), engine.persistentScene());
    // The value is a marker: had the second call set the controller up afresh, it could have lost
    // this. It is static and outlives the engine, hence the reset at the end.
    GameController::isSquareScreen = true;
    GameController::Initialize();
    EXPECT_EQ(GameController::Instance.get(), first);
    EXPECT_TRUE(GameController::isSquareScreen);
    GameController::isSquareScreen = false;
}

TEST_F(GameControllerTest, TheShippedConfigurationIsTheOrdinaryEdition) {
    GameController::Initialize();
    EXPECT_TRUE(GameController::IsTypeActive(BUILDS_TYPE::STANDART));
    EXPECT_FALSE(GameController::isGamePlayCheats());
    EXPECT_FALSE(GameController::IsTypeActive(BUILDS_TYPE::MARVOLY));
    // The game's cursor is the configured picture; the player may pick the system's.
    ASSERT_TRUE(GameController::Instance->game_cursor);
    GameController::SetSystemCursor(false);
    EXPECT_EQ(engine::Cursor::current(), GameController::Instance->game_cursor);
    GameController::SetSystemCursor(true);
    // A null current cursor stands for the system's own.
    EXPECT_EQ(engine::Cursor::current(), nullptr);
}

TEST_F(GameControllerTest, CommandLineOptionsReplaceTheConfiguredFlags) {
    ASSERT_TRUE(BuildOverrides::SetEdition("collector"));
    // One switch turns on both the level and the map cheats, while the edition name replaces the
    // configured edition instead of adding to it.
    BuildOverrides::SetCheats(true);
    GameController::Initialize();
    EXPECT_TRUE(GameController::isCollectorMode());
    EXPECT_TRUE(GameController::isGamePlayCheats());
    EXPECT_TRUE(GameController::isMapCheats());
    EXPECT_FALSE(GameController::IsTypeActive(BUILDS_TYPE::STANDART));
    EXPECT_FALSE(GameController::isDebugBuild());
    // An unknown edition is reported through the return value, so callers have to check it.
    EXPECT_FALSE(BuildOverrides::SetEdition("deluxe"));
}

TEST_F(GameControllerTest, TheInfoPanelIsMadeOnceAndShowsTheLatestText) {
    GameController::Initialize();
    GameController::Instance->ShowInfoPanel("Missing%Key");
    engine::GameObject* panel = GameController::Instance->WarningPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->scene(), engine.persistentScene());
    auto texts = panel->GetComponentsInChildren<engine::Text>();
    // Must hold before the indexing below: the message comes first, the button's label second.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "MissingKey");  // no such key: the key without its "%"
    EXPECT_EQ(texts[1]->text, TextReplaceController::GetText("Ok"));
    // Its own button closes it; the next call shows the same panel again.
    panel->GetComponentInChildren<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(panel->activeSelf());
    GameController::Instance->ShowInfoPanel("AnotherKey");
    EXPECT_EQ(GameController::Instance->WarningPanel.get(), panel);
    EXPECT_TRUE(panel->activeSelf());
    // The text pointers were taken before the panel was closed; they still serve because the same
    // panel is shown again, not a new one.
    EXPECT_EQ(texts[0]->text, "AnotherKey");
    EXPECT_EQ(engine.persistentScene()->GetRootGameObjects().size(), 2u);  // the controller and the panel
}

TEST(BuildOverridesTest, OnlyTheGivenOptionsChangeTheFlags) {
    const BUILDS_TYPE configured = BUILDS_TYPE::STANDART | BUILDS_TYPE::CHEATS | BUILDS_TYPE::DEMO;
    BuildOverrides::Clear();
    // With no option given the flags pass through whole, cheats included. As soon as one is given,
    // even just debug, the configured CHEATS bit is dropped unless the cheats option is set as
    // well.
    EXPECT_EQ(BuildOverrides::Apply(configured), configured);
    BuildOverrides::SetDebug(true);
    // The edition and the demo flag stay; the cheats follow the options.
    EXPECT_EQ(BuildOverrides::Apply(configured),
              BUILDS_TYPE::STANDART | BUILDS_TYPE::DEMO | BUILDS_TYPE::DEBUG_BUILD);
    ASSERT_TRUE(BuildOverrides::SetEdition("publisher"));
    // Options add up until Clear, so the debug bit from above is still here beside the new
    // edition.
    EXPECT_EQ(BuildOverrides::Apply(configured),
              BUILDS_TYPE::MARVOLY | BUILDS_TYPE::DEMO | BUILDS_TYPE::DEBUG_BUILD);
    BuildOverrides::Clear();
}

TEST(BuildOverridesTest, ReadFromAGameCommandLine) {
    auto list = engine::CommandLine::Texts(BuildOverrides::ValueOptions());
    for (auto& s : engine::CommandLine::Switches(BuildOverrides::Switches())) list.push_back(s);
    // The parser is given this list of known options; "headless" belongs to the engine side, and
    // the override reader has to tolerate it.
    list.push_back({"headless", {}});
    auto read = [&](std::vector<std::string> args, std::string& error) {
        std::vector<char*> argv;
        // The pointers refer to the strings in args, which is taken by value and so lives until
        // the lambda returns.
        for (std::string& a : args) argv.push_back(a.data());
        engine::CommandLine cl(static_cast<int>(argv.size()), argv.data(), list);
        EXPECT_TRUE(cl.ok()) << cl.error();
        return BuildOverrides::FromCommandLine(cl, error);
    };
    std::string error;
    ASSERT_TRUE(read({"threehearts", "--edition", "collector", "--cheats", "--headless"}, error)) << error;
    EXPECT_EQ(BuildOverrides::Apply(BUILDS_TYPE::STANDART),
              BUILDS_TYPE::COLLECTION | BUILDS_TYPE::CHEATS | BUILDS_TYPE::MAP_CHEATS);
    // "deluxe" gets through the parser, since cl.ok() is expected to hold for it too; it is
    // FromCommandLine that refuses it and names it in the error.
    EXPECT_FALSE(read({"threehearts", "--edition", "deluxe"}, error));
    EXPECT_NE(error.find("deluxe"), std::string::npos);
    BuildOverrides::Clear();
}

TEST_F(GameControllerTest, ThePublisherLayerSeesTheGamesLevel) {
    // Hooks and controller are static, so what an earlier test left has to go first.
    mvsdkInterface::MvController::ResetHooks();
    GameController::InitMvController();
    ASSERT_TRUE(mvsdkInterface::MvController::IsInitialize());
    GameController::CurrentLevelNumber = 103;
    auto level = mvsdkInterface::MvController::LastLevel();
    // The text is chapter, level and kind. The chapter is the publisher's number counted from one:
    // 103 - 100 = 3 here, and 2 for both 62 and 12 below.
    EXPECT_EQ(level.ToString(), "3_103_bonus");
    EXPECT_EQ(mvsdkInterface::MvController::LevelBy(62).ToString(), "2_62_challenge");
    EXPECT_EQ(mvsdkInterface::MvController::LevelBy(12).ToString(), "2_12_story");
    GameController::CurrentLevelNumber = 1;
    // A second set-up is ignored.
    auto* instance = mvsdkInterface::MvController::Instance.get();
    GameController::InitMvController();
    EXPECT_EQ(mvsdkInterface::MvController::Instance.get(), instance);
}

TEST(MvControllerTest, TheInertHooksStillLeaveTheLevelAtOnce) {
    engine::Engine engine;
    mvsdkInterface::MvController::ResetHooks();
    bool moved = false;
    // The callback has to run inside this call, as no engine step follows before the check.
    mvsdkInterface::MvController::LevelEventsIntreface->OnMoveToNextScene([&] { moved = true; });
    EXPECT_TRUE(moved);
    auto* owner = engine::GameObject::Create("Loading")->AddComponent<mvsdkInterface::MvController>();
    auto check =
        owner->StartRoutine(mvsdkInterface::MvController::LevelEventsIntreface->BetweenLevelsCheck());
    // The routine has to finish as it is started, again without a step; a check still running
    // would hold up the change of level.
    EXPECT_FALSE(check.running());
}

}  // namespace
