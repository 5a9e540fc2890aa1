// The profile store: start-up, settings, per-difficulty progress, players
// created, loaded and deleted, and what the store refuses.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "engine/core/GameObject.h"

using game::DIFFICULTY_NAMES;
using game::ProfileManager;
using game::READ_PROFILE_RESULT;

namespace {

// Exercises the profile manager on a data folder that starts empty. Two stores are in play: the
// common settings, written to disk on each SetString or DeleteKey, and the current profile, whose
// changed properties stay in memory until SaveProfile or the end of the run. The calls are static
// and act on whichever profile is current, so the order of create, load and set decides what is
// changed. Quit followed by Start shows what reached the disk.
class ProfileManagerTest : public ProfileFixture {};

TEST_F(ProfileManagerTest, FreshInstallStartsWithTheUnsavableStandIn) {
    EXPECT_TRUE(Logged("PrefsUnfounded"));
    EXPECT_TRUE(ProfileManager::isExist());
    EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "player");
    EXPECT_TRUE(ProfileManager::CurrentProfile()->IsUnsavable);
    EXPECT_EQ(ProfileManager::GetCommonProperty("sound_volume"), 50);
    EXPECT_EQ(ProfileManager::GetCommonProperty("music_volume"), 50);
    EXPECT_EQ(ProfileManager::GetCommonProperty("isSystemCursor"), 0);
    EXPECT_EQ(ProfileManager::GetCommonProperty("isShowHint"), 1);
    EXPECT_EQ(ProfileManager::GetCommonProperty("isJackal"), 0);
    Quit();
    // The stand-in is never written, nor are settings nobody changed beyond
    // the empty map.
    EXPECT_FALSE(std::filesystem::exists(SaveFile("player")));
    EXPECT_FALSE(std::filesystem::exists(SaveFile("New Player")));
}

TEST_F(ProfileManagerTest, ProgressKeysCarryTheDifficultyName) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    // The reference looks straight into the stored keys; it is good for the whole test because no
    // other profile is created or loaded here.
    const auto& props = ProfileManager::CurrentProfile()->propertyDictionary;
    ProfileManager::SetCurrentProfileDifficulty(DIFFICULTY_NAMES::EASY);
    ProfileManager::SetProperty("UpgradeMoney", 250);
    ASSERT_TRUE(props.Find("UpgradeMoneyEASY"));
    EXPECT_EQ(*props.Find("UpgradeMoneyEASY"), 250);
    ProfileManager::SetCurrentProfileDifficulty(DIFFICULTY_NAMES::HARD);
    // Under HARD the key is UpgradeMoneyHARD, which was never set, so the 250 of EASY does not
    // show through and the result is 0.
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 0);
    ProfileManager::SetStarValue(2, 12, 100);
    EXPECT_TRUE(props.Find("Star_2_Lvl_12HARD"));
    ProfileManager::SetCurrentProfileDifficulty(DIFFICULTY_NAMES::MEDIUM);
    ProfileManager::SetProperty("UpgradeMoney", 5);
    // MEDIUM is spelt NORMAL in the keys.
    EXPECT_TRUE(props.Find("UpgradeMoneyNORMAL"));
    // Options are shared by every difficulty.
    ProfileManager::SetCommonProperty("sound_volume", 10);
    ProfileManager::SetCurrentProfileDifficulty(DIFFICULTY_NAMES::EASY);
    EXPECT_EQ(ProfileManager::GetCommonProperty("sound_volume"), 10);
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 250);
}

TEST_F(ProfileManagerTest, StarsCountAsWonFromOneHundred) {
    EXPECT_EQ(ProfileManager::GetStarName(0, 5), "Star_0_Lvl_5");
    struct Case {
        int value;
        bool won;
    } cases[] = {{99, false}, {100, true}, {101, true}};
    for (auto c : cases) {
        // Index 0 is read back through GetStar(0, ...) and GetStar1, index 3 through GetHeart; 100
        // itself already counts.
        ProfileManager::SetStarValue(0, 5, c.value);
        ProfileManager::SetStarValue(3, 5, c.value);
        EXPECT_EQ(ProfileManager::GetStar(0, 5), c.won) << c.value;
        EXPECT_EQ(ProfileManager::GetStar1(5), c.won) << c.value;
        EXPECT_EQ(ProfileManager::GetHeart(5), c.won) << c.value;
    }
    // The loop set indexes 0 and 3, so the one GetStar2 reads has no value and counts as not won.
    EXPECT_FALSE(ProfileManager::GetStar2(5));
}

TEST_F(ProfileManagerTest, SettingsReadTheDefaultWhenAbsentOrEmpty) {
    // A key holding empty text exists, yet reads as the default.
    ProfileManager::SetString("AfterCartooneScene", "");
    EXPECT_TRUE(ProfileManager::HasKey("AfterCartooneScene"));
    EXPECT_EQ(ProfileManager::GetString("AfterCartooneScene", "MapScene"), "MapScene");
    EXPECT_EQ(ProfileManager::GetString("Missing", "x"), "x");
    ProfileManager::SetInt("FullScreen", 0);
    // A stored 0 is a value and wins over the default 1; text that is no number, as below, gives
    // the default.
    EXPECT_EQ(ProfileManager::GetInt("FullScreen", 1), 0);
    ProfileManager::SetString("FullScreen", "yes");
    EXPECT_EQ(ProfileManager::GetInt("FullScreen", 1), 1);
    // Every change is on disk at once.
    ProfileManager::SetString("LastLanguage", "de");
    ProfileManager::DeleteKey("FullScreen");
    // The file is decoded while the run is still going, so neither change can owe its place on
    // disk to the save on quitting.
    EXPECT_NE(Document("common_settings").find("LastLanguage"), std::string::npos);
    EXPECT_EQ(Document("common_settings").find("FullScreen"), std::string::npos);
}

TEST_F(ProfileManagerTest, StartUpLoadsTheLastPlayerAndQuitSavesBothStores) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    ProfileManager::SetString("last_player_name", "Ann");
    ProfileManager::SetProperty("UpgradeMoney", 40);  // not saved by hand
    // Set on the store itself, past SetString, so this entry reaches the disk through the save on
    // quitting.
    ProfileManager::playerPrefs->Set("PlayerName0", "Ann");
    Quit();
    Start();
    EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "Ann");
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 40);
    EXPECT_EQ(ProfileManager::GetString("PlayerName0", ""), "Ann");

    // A second manager leaves the first in charge and goes away.
    auto* second = engine::GameObject::Create("Another")->AddComponent<ProfileManager>();
    // Instance keeps pointing to the first manager; the second one's object is gone after the next
    // Step.
    second->Initialize();
    engine_->Step(1.0 / 60);
    EXPECT_NE(ProfileManager::Instance, second);
    EXPECT_EQ(engine::GameObject::FindActive("Another"), nullptr);

    // A damaged last player leaves the stand-in current.
    Quit();
    std::string bytes = *engine::ReadFile(SaveFile("Ann"));
    // Byte 20 lies behind the 16-byte digest, so the document no longer matches it. The change
    // comes after Quit, whose save would otherwise overwrite it.
    bytes[20] ^= 1;
    ASSERT_TRUE(engine::WriteFileAtomic(SaveFile("Ann"), bytes));
    Start();
    EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "player");
}

TEST_F(ProfileManagerTest, CreatedPlayerTakesOnlyTheVolumes) {
    ProfileManager::SetCommonProperty("sound_volume", 30);
    ProfileManager::SetCommonProperty("isShowHint", 0);
    ProfileManager::SetCurrentProfileDifficulty(DIFFICULTY_NAMES::HARD);
    ProfileManager::SetProperty("UpgradeMoney", 500);
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    const auto* p = ProfileManager::CurrentProfile();
    EXPECT_FALSE(p->IsUnsavable);
    EXPECT_EQ(p->Difficulty, DIFFICULTY_NAMES::MEDIUM);
    // The two volumes, isSystemCursor and isShowHint; UpgradeMoneyHARD is not carried over.
    EXPECT_EQ(p->propertyDictionary.size(), 4u);
    EXPECT_EQ(ProfileManager::GetCommonProperty("sound_volume"), 30);
    EXPECT_EQ(ProfileManager::GetCommonProperty("isShowHint"), 1);

    // Without volumes to copy (after DeleteAllProperty) the new player gets 50.
    ProfileManager::DeleteAllProperty();
    EXPECT_TRUE(Logged("All property in profile \"Ann\" has been deleted!!!"));
    EXPECT_TRUE(ProfileManager::CurrentProfile()->propertyDictionary.empty());
    ASSERT_TRUE(ProfileManager::createProfile("Bob"));
    EXPECT_EQ(ProfileManager::GetCommonProperty("sound_volume"), 50);
}

TEST_F(ProfileManagerTest, DeletedCurrentPlayerIsNeverWrittenAgain) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    ProfileManager::deleteProfile("ann");  // another name: nothing happens
    EXPECT_TRUE(std::filesystem::exists(SaveFile("Ann")));
    ProfileManager::deleteProfile("Ann");
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Ann")));
    // SetProperty may still be called after the deletion; neither SaveProfile nor the save on
    // quitting may bring the file back.
    ProfileManager::SetProperty("UpgradeMoney", 1);
    ProfileManager::SaveProfile();
    Quit();
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Ann")));
    Start();
    ProfileManager::deleteProfile("Ann");  // absent: no effect, no error
}

TEST_F(ProfileManagerTest, APlayerWhoseFileCannotBeWrittenIsNotMade) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    std::filesystem::path tmp = SaveFile("Bob");
    tmp += ".tmp";
    // A folder with something in it stands where the temporary file would go, so it can be neither
    // opened for writing nor simply replaced.
    std::filesystem::create_directories(tmp / "blocker");  // the write fails half-way
    EXPECT_FALSE(ProfileManager::createProfile("Bob"));
    EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "Ann");
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Bob")));
}

TEST_F(ProfileManagerTest, NamesThatCannotBeASaveFileAreRefused) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    ProfileManager::SetString("PlayerName0", "Ann");
    const std::string refused[] = {
        "",
        ".",
        "..",
        "../Ann",
        "a/b",
        "a\\b",
        "/tmp/x",
        "common_settings",
        "Common_Settings",
        "An\rn",  // would read back as "An\nn": a new player each run
        "tab\there",
        "bell\x07",
        "del\x7f",
        "bad\xff",
        "cut\xc3",                          // not UTF-8
        "\xed\xa0\x80",                     // a lone surrogate
        std::string(252, 'a'),              // with ".xml" past a file system's 255 bytes
        std::string(126, '\xd0') + "\xd0",  // malformed and long
    };
    for (const std::string& name : refused) {
        EXPECT_FALSE(ProfileManager::createProfile(name)) << name;
        EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "Ann") << name;
        // The name is refused before a file is looked at: common_settings gives FILE_NOT_FOUND
        // although that file exists.
        EXPECT_EQ(ProfileManager::loadProfile(name), READ_PROFILE_RESULT::FILE_NOT_FOUND) << name;
        ProfileManager::deleteProfile(name);
    }
    // Nothing was written outside the save folder or over the settings.
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Ann").parent_path().parent_path() / "Ann.xml"));
    // checkProfile has no separate result for a refused name. The settings file has a valid
    // digest, as the next line's decoding shows, so the mismatch comes from the name.
    EXPECT_EQ(ProfileManager::checkProfile("common_settings"), READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH);
    EXPECT_EQ(Document("common_settings").find("CUserProfile"), std::string::npos);
    EXPECT_EQ(ProfileManager::loadProfile("Ann"), READ_PROFILE_RESULT::READ_SUCCESS);
    // Odd but plain names are fine.
    for (const std::string& name : {std::string("Ann."), std::string("...x"), std::string("Аня_1"),
                                    std::string("Ann Lee-2"), std::string(247, 'b')}) {
        // The name of 247 bytes just fits with both endings: 247 + 4 for ".xml" + 4 for ".tmp" is
        // 255.
        EXPECT_TRUE(ProfileManager::createProfile(name)) << name;
        EXPECT_EQ(ProfileManager::loadProfile(name), READ_PROFILE_RESULT::READ_SUCCESS) << name;
    }
}

}  // namespace
