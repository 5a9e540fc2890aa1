// The profile and text options of the command-line tools.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "ProfileFixture.h"
#include "game/progress/ProfileCommandLine.h"
#include "game/text/TextReplaceController.h"

using game::ProfileCommandLine;
using game::ProfileManager;

namespace {

// Drives the profile and text options end to end and checks the exit code, the printed text and
// the files left behind. Run turns a list of options into a parsed command line, restarts the game
// on the same data folder, empties both streams and passes them on, so what a later Run finds has
// come through the save files. A number is the code to exit with; nullopt means that the options
// were applied without asking for an exit.
class ProfileCommandLineTest : public ProfileFixture {
  protected:
    // Runs the options as the tool would, in a new run of the game.
    std::optional<int> Run(std::vector<std::string> args) {
        args.insert(args.begin(), "thc-sim");
        std::vector<char*> argv;
        // The pointers lead into args, so the program name has to be inserted before they are
        // taken: the insertion moves the strings.
        for (auto& a : args) argv.push_back(a.data());
        engine::CommandLine cl(static_cast<int>(argv.size()), argv.data(), ProfileCommandLine::ValueOptions(),
                               ProfileCommandLine::Switches());
        EXPECT_TRUE(cl.ok()) << cl.error();
        EXPECT_TRUE(ProfileCommandLine::Present(cl));
        Start();
        out_.str("");
        err_.str("");
        return ProfileCommandLine::Run(cl, out_, err_);
    }
    std::ostringstream out_, err_;
};

TEST_F(ProfileCommandLineTest, PlayerIsCreatedOnceThenLoadedAndPrinted) {
    ASSERT_EQ(Run({"--player", "Ann", "--print-profile"}), 0);
    EXPECT_TRUE(std::filesystem::exists(SaveFile("Ann")));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("common_settings")));
    auto line = nlohmann::json::parse(out_.str());
    EXPECT_EQ(line["name"], "Ann");
    // A new player starts on MEDIUM, which is printed as NORMAL although the save file spells it
    // MEDIUM.
    EXPECT_EQ(line["difficulty"], "NORMAL");
    EXPECT_EQ(line["properties"]["sound_volume"], 50);
    EXPECT_EQ(line["properties"].size(), 4u);
    EXPECT_EQ(ProfileManager::GetString("PlayerName0", ""), "Ann");
    EXPECT_EQ(ProfileManager::GetString("last_player_name", ""), "Ann");

    ASSERT_EQ(Run({"--player", "Ann", "--difficulty", "hard"}), std::nullopt);
    // Stored under the key plus the difficulty, UpgradeMoneyHARD, which the last run prints.
    ProfileManager::SetProperty("UpgradeMoney", 70);
    ProfileManager::SaveProfile();
    ASSERT_EQ(Run({"--player", "Bob"}), std::nullopt);
    ASSERT_EQ(Run({"--player", "Ann", "--print-profile"}), 0);
    line = nlohmann::json::parse(out_.str());
    EXPECT_EQ(line["difficulty"], "HARD");
    EXPECT_EQ(line["properties"]["UpgradeMoneyHARD"], 70);
    EXPECT_EQ(ProfileManager::GetString("PlayerName1", ""), "Bob");
    EXPECT_FALSE(ProfileManager::HasKey("PlayerName2")) << "Ann is listed once";
}

TEST_F(ProfileCommandLineTest, LanguageAndTextPrintTheChosenTable) {
    ASSERT_EQ(Run({"--lang", "de", "--text", "openAfterLevel", "--param", "7"}), 0);
    EXPECT_EQ(out_.str(), "Öffnet sich nach Level 7\n");
    // No --lang this time: the choice has to come from the settings after the restart. Without
    // --param the #p stays in the text.
    ASSERT_EQ(Run({"--text", "Level"}), 0) << "the language stays chosen";
    EXPECT_EQ(out_.str(), "Level #p\n");
    ASSERT_EQ(Run({"--text", "NoSuchKey"}), 0);
    EXPECT_EQ(out_.str(), "NoSuchKey\n");
}

TEST_F(ProfileCommandLineTest, BadValuesStopTheRunWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        int code;
    } cases[] = {
        {{"--player", "../Ann"}, 2},
        {{"--difficulty", "easy"}, 2},  // no player loaded
        {{"--player", "Ann", "--difficulty", "medium"}, 2},
        {{"--lang", "xx"}, 2},
        {{"--lang", "../strings/strings_de"}, 2},
        {{"--param", "3"}, 2},
    };
    // The third case creates Ann before it fails on the difficulty; the damage below needs her
    // file.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << c.args[0] << " " << c.args[1];
        EXPECT_FALSE(err_.str().empty());
    }
    // A damaged save is reported, not replaced by a new player.
    Quit();
    // The engine is gone, so no save on quitting can overwrite the damage. Byte 3 lies in the
    // 16-byte digest, so the document itself stays whole.
    std::string bytes = *engine::ReadFile(SaveFile("Ann"));
    bytes[3] ^= 1;
    ASSERT_TRUE(engine::WriteFileAtomic(SaveFile("Ann"), bytes));
    EXPECT_EQ(Run({"--player", "Ann"}), 1);
    EXPECT_EQ(*engine::ReadFile(SaveFile("Ann")), bytes);
}

}  // namespace

namespace {

TEST_F(ProfileCommandLineTest, ANameDifferingOnlyInCaseIsTheListedPlayer) {
    ASSERT_EQ(Run({"--player", "Ann"}), std::nullopt);
    // The name is compared with the list without regard to case, and the message gives the listed
    // spelling.
    EXPECT_EQ(Run({"--player", "ann"}), 2);
    EXPECT_NE(err_.str().find("\"Ann\""), std::string::npos) << err_.str();
    EXPECT_FALSE(std::filesystem::exists(SaveFile("ann")));
}

TEST_F(ProfileCommandLineTest, BytesThatAreNotUtf8ArePrintedEscaped) {
    // JSON must be UTF-8, so the bytes 0xFF and 0xC3 come out as the plain characters \xFF and
    // \xC3.
    WriteDocument(
        "Ann",
        "<CUserProfile><IsUnsavable>false</IsUnsavable><User_name>Ann</User_name>"
        "<Difficulty>EASY</Difficulty><propertyDictionary><item><key><string>k\xff\xc3</string></key>"
        "<value><int>7</int></value></item></propertyDictionary></CUserProfile>");
    ASSERT_EQ(Run({"--player", "Ann", "--print-profile"}), 0) << err_.str();
    auto line = nlohmann::json::parse(out_.str());
    EXPECT_EQ(line["properties"]["k\\xFF\\xC3"], 7);
}

}  // namespace
