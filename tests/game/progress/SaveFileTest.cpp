// The bytes of the save files: block encoding, digest, documents written and
// read, damaged files.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <regex>

#include "ProfileFixture.h"

using game::CryptoModules;
using game::ProfileManager;
using game::READ_PROFILE_RESULT;

namespace {

// Pins down the save format layer by layer. A file is the 16-byte MD5 digest of a document
// followed by the document, with the block encoding run over both together; reading decodes,
// compares the digest and parses the XML. The first tests work on strings alone, the later ones on
// files, either with raw bytes changed so that the digest fails or with an odd document written
// under a correct digest. The rest follow whole runs: restarts, failed writes, damaged settings,
// files under another name and a folder already in use.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // unsigned char keeps the index in range: 0xd4 gives digits 13 and 4, "d4", where a signed
    // char would give a negative index.
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(CryptoModulesTest, MixesWholeGroupsAndKeepsTheTrailingBytes) {
    // Plain bytes 1, 2, 3, ... of each length and what is stored for them.
    struct Case {
        size_t length;
        std::string stored;
    } cases[] = {
        {0, ""},
        {1, Bytes({1})},
        {2, Bytes({1, 2})},
        {3, Bytes({3, 1, 0})},
        {4, Bytes({3, 1, 0, 4})},
        {5, Bytes({3, 1, 0, 4, 5})},
        // five mixed groups, then 16 and 17 unchanged
        {17, Bytes({3, 1, 0, 1, 3, 7, 15, 1, 6, 1, 7, 13, 3, 1, 12, 16, 17})},
    };
    // Bytes are mixed in groups of three. Length 3 is the first that changes; 4 and 5 leave one
    // and two bytes over, and 17 is five groups and two bytes. The length stays the same
    // throughout.
    for (const auto& c : cases) {
        std::string plain;
        for (size_t i = 1; i <= c.length; ++i) plain += static_cast<char>(i);
        EXPECT_EQ(CryptoModules::BlockEncode(plain), c.stored) << "length " << c.length;
        EXPECT_EQ(CryptoModules::BlockDecode(c.stored), plain) << "length " << c.length;
    }
    // High bytes survive the round trip too.
    std::string high = Bytes({0xff, 0x80, 0x7f, 0x00, 0xfe, 0x01, 0xaa});
    EXPECT_EQ(CryptoModules::BlockDecode(CryptoModules::BlockEncode(high)), high);
}

TEST(CryptoModulesTest, DigestIsMd5AndGuardsTheDocument) {
    EXPECT_EQ(Hex(CryptoModules::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    const std::string doc = "<Dictionary />";
    EXPECT_EQ(Hex(CryptoModules::Md5("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");

    std::string image = CryptoModules::MakeFileImage(doc);
    // The encoding adds no padding: 16 digest bytes and 14 of document make 30.
    ASSERT_EQ(image.size(), CryptoModules::hashLength + doc.size());
    // The image has to be decoded as a whole. 16 is no multiple of three, so the last digest byte
    // shares its group with the first two document bytes.
    std::string plain = CryptoModules::BlockDecode(image);
    EXPECT_EQ(plain.substr(0, 16), CryptoModules::Md5(doc));
    EXPECT_EQ(CryptoModules::GetContent(plain), doc);

    plain.back() ^= 1;
    EXPECT_FALSE(CryptoModules::GetContent(plain));
    EXPECT_FALSE(CryptoModules::GetContent(std::string(15, 'x')));  // shorter than a digest
    EXPECT_FALSE(CryptoModules::GetContent(std::nullopt));
}

class SaveFileTest : public ProfileFixture {};

TEST_F(SaveFileTest, FilesAreEncodedAndDecodedInPlace) {
    auto path = SaveFile("scratch");
    ASSERT_TRUE(engine::WriteFileAtomic(path, "abcdefg"));
    ASSERT_TRUE(CryptoModules::BlockEncodeFile(path));
    // Encoding replaces the content of the file, whereas decoding, below, returns the plain bytes
    // to the caller.
    EXPECT_EQ(*engine::ReadFile(path), CryptoModules::BlockEncode("abcdefg"));
    EXPECT_EQ(CryptoModules::BlockDecodeFile(path), "abcdefg");
    EXPECT_FALSE(CryptoModules::BlockEncodeFile(SaveFile("absent")));
    EXPECT_FALSE(CryptoModules::BlockDecodeFile(SaveFile("absent")));
}

TEST_F(SaveFileTest, CreatedPlayerFileHoldsTheFourFieldsInOrder) {
    ProfileManager::SetCommonProperty("sound_volume", 20);
    ProfileManager::SetCommonProperty("music_volume", 70);
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));

    auto raw = engine::ReadFile(SaveFile("Ann"));
    ASSERT_TRUE(raw);
    EXPECT_EQ(SaveFile("Ann"), dir_ / "TessrinEntertainment" / engine::App::companyName() /
                                   engine::App::productName() / "Ann.xml");
    std::string doc = Document("Ann");
    EXPECT_EQ(raw->size(), 16 + doc.size());

    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(doc.c_str()));
    pugi::xml_node root = xml.document_element();
    EXPECT_STREQ(root.name(), "CUserProfile");
    std::vector<std::string> fields;
    for (pugi::xml_node child : root.children()) fields.push_back(child.name());
    EXPECT_EQ(fields,
              (std::vector<std::string>{"IsUnsavable", "User_name", "Difficulty", "propertyDictionary"}));
    EXPECT_STREQ(root.child("IsUnsavable").text().get(), "false");
    EXPECT_STREQ(root.child("User_name").text().get(), "Ann");
    EXPECT_STREQ(root.child("Difficulty").text().get(), "MEDIUM");

    std::vector<std::pair<std::string, std::string>> items;
    for (pugi::xml_node item : root.child("propertyDictionary").children("item"))
        items.emplace_back(item.child("key").child("string").text().get(),
                           item.child("value").child("int").text().get());
    EXPECT_EQ(
        items,
        (std::vector<std::pair<std::string, std::string>>{
            {"sound_volume", "20"}, {"music_volume", "70"}, {"isSystemCursor", "0"}, {"isShowHint", "1"}}));
}

TEST_F(SaveFileTest, BothStoresRoundTripAcrossARestart) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    ProfileManager::SetCurrentProfileDifficulty(game::DIFFICULTY_NAMES::HARD);
    ProfileManager::SetProperty("UpgradeMoney", -7);
    ProfileManager::SetStarValue(3, 12, 101);
    ProfileManager::SetCommonProperty("isShowHint", 0);
    ProfileManager::SaveProfile();
    ProfileManager::SetString("last_player_name", "Ann");
    ProfileManager::SetString("PlayerName0", "Ann");
    // Outer spaces, markup characters and letters outside ASCII must come back unchanged, so the
    // writer has to escape and the reader must not trim.
    ProfileManager::SetString("Motto", " <Ä & ёж> ");
    // XML parsers may drop text that is just white space; here it has to stay distinct from empty
    // text, which would read as the default "-".
    ProfileManager::SetString("Blank", " ");

    // Start ends the old run first, so the values below have been read from the files;
    // last_player_name is what makes Ann current.
    Start();
    EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "Ann");
    EXPECT_EQ(ProfileManager::CurrentProfileDifficulty(), game::DIFFICULTY_NAMES::HARD);
    EXPECT_FALSE(ProfileManager::CurrentProfile()->IsUnsavable);
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), -7);
    EXPECT_EQ(ProfileManager::GetHeartValue(12), 101);
    EXPECT_EQ(ProfileManager::GetCommonProperty("isShowHint"), 0);
    EXPECT_EQ(ProfileManager::GetString("Motto", ""), " <Ä & ёж> ");
    EXPECT_EQ(ProfileManager::GetString("Blank", "-"), " ");
    std::vector<std::string> keys;
    for (auto& [k, v] : ProfileManager::playerPrefs->entries()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"last_player_name", "PlayerName0", "Motto", "Blank"}));
    // 47 is the first entry with its line break, 31 characters, plus "key:PlayerName0;", 16.
    EXPECT_EQ(ProfileManager::playerPrefs->ToString().substr(0, 47),
              "key:last_player_name;value:Ann\nkey:PlayerName0;");
}

TEST_F(SaveFileTest, ReadsFilesOfOtherWritersOfTheFormat) {
    // A byte-order mark, a declaration, namespaces, indentation, NORMAL for 0
    // and an empty dictionary element.
    WriteDocument(
        "Bob",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<CUserProfile xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
        "  <IsUnsavable>false</IsUnsavable>\r\n  <User_name>Bob</User_name>\r\n"
        "  <Difficulty>NORMAL</Difficulty>\r\n  <propertyDictionary>\r\n"
        "    <item><key><string>UpgradeMoneyNORMAL</string></key><value><int>300</int></value></item>\r\n"
        "  </propertyDictionary>\r\n</CUserProfile>");
    WriteDocument("Eve",
                  "<CUserProfile><IsUnsavable>false</IsUnsavable><User_name>Eve</User_name>"
                  "<Difficulty>EASY</Difficulty><propertyDictionary /></CUserProfile>");
    WriteDocument("common_settings", "<?xml version=\"1.0\"?><Dictionary/>");

    ASSERT_EQ(ProfileManager::loadProfile("Bob"), READ_PROFILE_RESULT::READ_SUCCESS);
    // NORMAL is read as the medium difficulty, so the lookup goes to UpgradeMoneyNORMAL.
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 300);
    // Options missing from the file are not filled in on loading.
    EXPECT_EQ(ProfileManager::CurrentProfile()->propertyDictionary.size(), 1u);
    ASSERT_EQ(ProfileManager::loadProfile("Eve"), READ_PROFILE_RESULT::READ_SUCCESS);
    EXPECT_EQ(ProfileManager::CurrentProfileDifficulty(), game::DIFFICULTY_NAMES::EASY);
    EXPECT_TRUE(ProfileManager::CurrentProfile()->propertyDictionary.empty());
    // The fresh start in SetUp has already logged PrefsUnfounded, which would hide the result of
    // the reload.
    log_.clear();
    ProfileManager::InstansePlayerPrefs();
    EXPECT_FALSE(Logged("PrefsUnfounded"));
    EXPECT_TRUE(ProfileManager::playerPrefs->empty());
}

TEST_F(SaveFileTest, ChangedByteMakesThePlayerUnreadable) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    const std::string good = *engine::ReadFile(SaveFile("Ann"));
    // Both digest and document are hit: 0 and 15 are the ends of the digest, 16 begins the
    // document, and the other two lie in its middle and at its end.
    for (size_t at : {size_t{0}, size_t{15}, size_t{16}, good.size() / 2, good.size() - 1}) {
        std::string bad = good;
        bad[at] ^= 0x20;
        ASSERT_TRUE(engine::WriteFileAtomic(SaveFile("Ann"), bad));
        EXPECT_EQ(ProfileManager::checkProfile("Ann"), READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH) << at;
        // Gives the failed load another current profile to leave alone. Creating Other must not
        // save Ann, or her damaged file would be repaired here.
        ProfileManager::createProfile("Other");
        EXPECT_EQ(ProfileManager::loadProfile("Ann"), READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH) << at;
        EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "Other") << "the current profile stays";
    }
    EXPECT_TRUE(Logged("Hash does not match"));
    // checkProfile reports an absent file as a mismatch; loadProfile tells the two apart.
    EXPECT_EQ(ProfileManager::checkProfile("Nobody"), READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH);
    EXPECT_EQ(ProfileManager::loadProfile("Nobody"), READ_PROFILE_RESULT::FILE_NOT_FOUND);
}

TEST_F(SaveFileTest, MatchingDigestOverAnUnreadableDocumentIsADamagedFile) {
    // Each is unusable in its own way: CRAZY is no difficulty, 9999999999 is above the 32-bit
    // maximum of 2147483647, one item lacks its value and the last document is empty.
    const char* documents[] = {
        "<CUserProfile><IsUnsavable>false</IsUnsavable>",  // cut short
        "<Dictionary />",                                  // the other store
        "<CUserProfile><IsUnsavable>false</IsUnsavable><User_name>X</User_name><Difficulty>CRAZY</Difficulty>"
        "<propertyDictionary /></CUserProfile>",
        "<CUserProfile><IsUnsavable>false</IsUnsavable><User_name>X</User_name><Difficulty>EASY</Difficulty>"
        "<propertyDictionary><item><key><string>a</string></key><value><int>9999999999</int></value></item>"
        "</propertyDictionary></CUserProfile>",
        "<CUserProfile><IsUnsavable>false</IsUnsavable><User_name>X</User_name><Difficulty>EASY</Difficulty>"
        "<propertyDictionary><item><key><string>a</string></key></item></propertyDictionary></CUserProfile>",
        "",
    };
    for (const char* doc : documents) {
        // WriteDocument computes a correct digest, so what fails is the parsing. checkProfile
        // stops at the digest and cannot see the problem.
        WriteDocument("X", doc);
        EXPECT_EQ(ProfileManager::checkProfile("X"), READ_PROFILE_RESULT::READ_SUCCESS)
            << "the digest is fine";
        EXPECT_EQ(ProfileManager::loadProfile("X"), READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH) << doc;
        EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "player");
    }
    WriteDocument("common_settings", "<CUserProfile />");
    ProfileManager::InstansePlayerPrefs();
    EXPECT_TRUE(Logged("PrefsUnfounded"));
}

TEST_F(SaveFileTest, WriteInterruptedBeforeTheRenameLeavesTheOldFile) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    ProfileManager::SetProperty("UpgradeMoney", 100);
    ProfileManager::SaveProfile();
    // The temporary file cannot be written: the save fails half-way.
    std::filesystem::path tmp = SaveFile("Ann");
    tmp += ".tmp";
    // WriteFileAtomic writes to the name plus ".tmp" and then renames. A folder that is not empty
    // in that place blocks the first step, so the real file is not touched.
    std::filesystem::create_directories(tmp / "blocker");
    ProfileManager::SetProperty("UpgradeMoney", 900);
    ProfileManager::SaveProfile();
    // Makes another player current, so that Ann's money is read from disk and not left over in
    // memory.
    ProfileManager::createProfile("Other");
    ASSERT_EQ(ProfileManager::loadProfile("Ann"), READ_PROFILE_RESULT::READ_SUCCESS);
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 100);

    // A torn temporary file left by a crash does not matter either.
    std::filesystem::remove_all(tmp);
    ASSERT_TRUE(engine::WriteFileAtomic(tmp, "torn"));
    ASSERT_EQ(ProfileManager::loadProfile("Ann"), READ_PROFILE_RESULT::READ_SUCCESS);
    ProfileManager::SetProperty("UpgradeMoney", 900);
    ProfileManager::SaveProfile();
    ASSERT_EQ(ProfileManager::loadProfile("Ann"), READ_PROFILE_RESULT::READ_SUCCESS);
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 900);
}

}  // namespace

namespace {

// The files of the save folder whose names start with prefix.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                     const std::string& prefix) {
    // Looks in this one folder, not below it, and the folder must exist or the iterator throws.
    // The order is unspecified, so a caller with several matches must not rely on it.
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path());
    return found;
}

TEST_F(SaveFileTest, DamagedSettingsAreSetAsideAndThePlayerListComesFromThePlayerFiles) {
    // Bob is created first, so Ann at PlayerName0 after the rebuild shows that the list does not
    // follow the order of creation.
    for (const char* name : {"Bob", "Ann"}) ASSERT_TRUE(ProfileManager::createProfile(name));
    // The digest is right but the document has no fields, so the rebuild has to read the player in
    // full to leave Zed out of its 2.
    WriteDocument("Zed", "<CUserProfile />");  // a damaged player is not listed
    ProfileManager::SetString("PlayerName0", "Ann");
    Quit();
    const std::string garbage = "these bytes are no settings file";
    // Written after Quit, because the save on quitting would put good settings back.
    ASSERT_TRUE(engine::WriteFileAtomic(SaveFile("common_settings"), garbage));
    Start();
    EXPECT_TRUE(Logged("PrefsUnfounded"));
    EXPECT_TRUE(Logged("The player list was rebuilt from 2 player files in the save folder"));
    EXPECT_EQ(ProfileManager::GetString("PlayerName0", ""), "Ann");
    EXPECT_EQ(ProfileManager::GetString("PlayerName1", ""), "Bob");
    EXPECT_FALSE(ProfileManager::HasKey("PlayerName2"));
    auto kept = FilesStartingWith(SaveFile("x").parent_path(), "common_settings.xml.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::ReadFile(kept[0]), garbage);
    Start();
    EXPECT_EQ(ProfileManager::GetString("PlayerName1", ""), "Bob") << "the rebuilt list was written";
}

TEST_F(SaveFileTest, AFileHoldingAnotherPlayersNameLoadsAsTheFilesPlayer) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    ProfileManager::SetProperty("UpgradeMoney", 5);
    ProfileManager::SaveProfile();
    // Bob.xml now has a valid digest but names Ann inside.
    std::filesystem::copy_file(SaveFile("Ann"), SaveFile("Bob"));
    ASSERT_EQ(ProfileManager::loadProfile("Bob"), READ_PROFILE_RESULT::READ_SUCCESS);
    EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "Bob");
    ProfileManager::SetProperty("UpgradeMoney", 9);
    // Has to go to Bob.xml. Following the name once held inside would replace Ann's 5 with 9.
    ProfileManager::SaveProfile();
    ASSERT_EQ(ProfileManager::loadProfile("Ann"), READ_PROFILE_RESULT::READ_SUCCESS);
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 5) << "Ann was not overwritten";
    EXPECT_NE(Document("Bob").find("<User_name>Bob</User_name>"), std::string::npos);
}

TEST_F(SaveFileTest, DigestMismatchLogsBothDigestsAsHex) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    std::string bytes = *engine::ReadFile(SaveFile("Ann"));
    bytes.back() ^= 1;
    ASSERT_TRUE(engine::WriteFileAtomic(SaveFile("Ann"), bytes));
    ASSERT_EQ(ProfileManager::checkProfile("Ann"), READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH);
    // A line counts when it is hash1: or hash2: followed by 32 lowercase hex digits, the 16 bytes
    // of one digest.
    int hexLines = 0;
    for (const std::string& line : log_)
        hexLines += std::regex_match(line, std::regex("hash[12]:[0-9a-f]{32}")) ? 1 : 0;
    EXPECT_EQ(hexLines, 2);
}

using SaveFolderLockDeathTest = SaveFileTest;

// GoogleTest runs the statement in a child process, so its exit with code 3 does not end this one,
// and test suites whose names end in DeathTest run before the others.
TEST_F(SaveFolderLockDeathTest, ASecondCopyOfTheGameOnTheSameFolderSaysSoAndStops) {
    // This run holds the folder; the child is another process on it.
    EXPECT_EXIT(game::ProfileManager::InstansePlayerPrefs(), ::testing::ExitedWithCode(3),
                "is in use by another copy of the game");
    // The same run may load its settings again.
    game::ProfileManager::InstansePlayerPrefs();
}

}  // namespace
