// The shipped string tables: every language has every key, keeps the
// placeholders, and covers every text key the game's data and code use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "TextFixture.h"

using game::TextReplaceController;

namespace {

// Compares the shipped string tables with each other and with the keys the game needs. The needed
// keys come from two places: the list of names used by code, and a walk through the scene and
// prefab files that picks out their text keys. English is the reference: it must hold the needed
// keys, and the other tables must match it key for key. The tables are read through one static
// dictionary that each fill replaces, so Table() copies it out before the next language is loaded.
const char* const kLanguages[] = {"en", "de", "fr", "es", "ru"};

// Keys the game's code looks up by name.
const char* const kCodeKeys[] = {"Level",
                                 "MainMenu_WelcomeTxt",
                                 "UserNameAcceptedChars",
                                 "DefaultPlayerName",
                                 "ErrorSaveGameMessageSingle",
                                 "ErrorSaveGameMessageSeveral",
                                 "Collected",
                                 "openAfterLevel",
                                 "file_saved_to_folder",
                                 "Ok",
                                 "NetworkError",
                                 "Order",
                                 "Fast",
                                 "FullOrder",
                                 "PayoffStack",
                                 "OrderStack",
                                 "FromClient",
                                 "FromPhoto"};

// Text keys held by scene and prefab data: the texts of text elements, the
// frames of cartoons and the heart labels of outputs. Keys are identifiers;
// a text with spaces or punctuation (a demo's title) is shown as written.
void CollectKeys(const nlohmann::json& j, std::set<std::string>& keys) {
    if (j.is_array()) {
        // Entries of an array may be objects or further arrays, so each goes through the same
        // walk; plain values end it at the object check below.
        for (const auto& e : j) CollectKeys(e, keys);
        return;
    }
    if (!j.is_object()) return;
    auto addText = [&](const nlohmann::json& v) {
        if (!v.is_string()) return;
        std::string key = v.get<std::string>();
        // Percent signs are dropped before the check, so "%Level%" and "Level" count as the same
        // key.
        std::erase(key, '%');
        // Takes an unsigned char because isalnum is undefined for negative values, which the bytes
        // of non-English letters can be.
        auto keyChar = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
        bool hasLetter = std::ranges::any_of(key, [](unsigned char c) { return std::isalpha(c) != 0; });
        // A key needs at least one letter and no other signs than these: "Level" is kept, while
        // "10" and "Level 1" are passed over as plain text.
        if (hasLetter && std::ranges::all_of(key, keyChar)) keys.insert(key);
    };
    std::string type = j.value("type", "");
    if (type == "Text" && j.contains("text")) addText(j["text"]);
    if (type == "CartoonScene" && j.contains("Texts"))
        for (const auto& t : j["Texts"]) addText(t);
    if ((type == "HeartOutput" || type == "SeagullOutput") && j.contains("HeartText"))
        addText(j["HeartText"]);
    // Goes into every member, including those already looked at, since components and child
    // objects can be nested at any depth. The set absorbs repeats.
    for (const auto& [name, value] : j.items()) CollectKeys(value, keys);
}

std::set<std::string> KeysOfShippedData() {
    std::set<std::string> keys;
    for (const char* folder : {"scenes", "prefabs"}) {
        auto dir = std::filesystem::path(THC_ASSETS_DIR) / folder;
        // A folder that is not there adds no keys and is no failure.
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& f : std::filesystem::recursive_directory_iterator(dir)) {
            if (f.path().extension() != ".json") continue;
            std::ifstream in(f.path());
            // Parses without exceptions and allows comments in the file. A broken file gives a
            // discarded value, which fails the next check but is harmless to CollectKeys(), as it
            // is neither array nor object.
            auto j = nlohmann::json::parse(in, nullptr, false, true);
            EXPECT_FALSE(j.is_discarded()) << f.path();
            CollectKeys(j, keys);
        }
    }
    return keys;
}

class StringTablesTest : public TextFixture {
  protected:
    void SetUp() override {
        // Set before the base SetUp() runs, so that the fixture starts with the shipped assets.
        assets_ = THC_ASSETS_DIR;
        TextFixture::SetUp();
    }
    std::map<std::string, std::string> Table(const std::string& language) {
        // The call returns the language it really filled in. Without this check, a fall-back to
        // another language would be compared under the wrong name.
        EXPECT_EQ(TextReplaceController::FillDictionary(language), language);
        std::map<std::string, std::string> table;
        // Copied into a map, which allows lookup by key and stays unchanged when the dictionary is
        // filled again.
        for (const auto& [key, text] : TextReplaceController::TextDictionary.entries()) table[key] = text;
        return table;
    }
};

TEST_F(StringTablesTest, EveryLanguageHasEveryKeyWithItsPlaceholder) {
    auto english = Table("en");
    std::set<std::string> wanted = KeysOfShippedData();
    wanted.insert(std::begin(kCodeKeys), std::end(kCodeKeys));
    for (const std::string& key : wanted) EXPECT_TRUE(english.count(key)) << "en lacks " << key;

    for (const char* language : kLanguages) {
        auto table = Table(language);
        // The equal size catches keys that English lacks; the loop below catches the ones missing
        // here. Together they prove the same set of keys.
        EXPECT_EQ(table.size(), english.size()) << language;
        for (const auto& [key, text] : english) {
            auto it = table.find(key);
            if (it == table.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                // There is no text to look at, so the rest is skipped and the other keys are still
                // checked.
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << language << " " << key;
            bool param = text.find("#p") != std::string::npos;
            // Compares whether "#p" occurs, not how often or where, since word order differs
            // between languages.
            EXPECT_EQ(it->second.find("#p") != std::string::npos, param) << language << " " << key;
        }
    }
    // A key given twice leaves a single entry in the map, so only the log line written during
    // filling gives it away.
    for (const auto& line : log_) EXPECT_EQ(line.rfind("Double Key:", 0), std::string::npos) << line;
}

TEST_F(StringTablesTest, PlayerNameCharactersCannotBuildAPath) {
    for (const char* language : kLanguages) {
        TextReplaceController::FillDictionary(language);
        std::string chars = TextReplaceController::GetTextByKey("UserNameAcceptedChars");
        // None of these may be typed in a player name, so a name such as "../x" or "C:x" cannot be
        // entered.
        EXPECT_EQ(chars.find_first_of("/\\.:~\n"), std::string::npos) << language;
        // The accented and Cyrillic letters take several bytes, so each is searched for as a whole
        // string and not as a single char.
        for (const char* needed : {"a", "Z", "0", "9", " ", "-", "_", "ä", "é", "ñ", "Я", "ё"})
            EXPECT_NE(chars.find(needed), std::string::npos) << language << " lacks " << needed;
    }
}

}  // namespace
