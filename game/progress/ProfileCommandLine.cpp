/*
 * Applies the profile and text options of a command line to the same store and dictionary the game
 * uses. Run starts the services, then handles player, difficulty, language and printing in that
 * order, because each step works on what the earlier ones made current: the printed profile shows
 * the new difficulty, and the text comes out in the new language. A helper that fails writes its
 * reason to err and hands back an exit code, which ends the run at once; an empty optional means
 * carry on.
 */
#include "game/progress/ProfileCommandLine.h"

#include <nlohmann/json.hpp>

#include "game/progress/PlayerNames.h"
#include "game/progress/ProfileManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

namespace {

// The settings come first: the profile manager reads "last_player_name" from them while it is
// created, and the saved language is looked up there too. Each service is started only if it is
// not running, so calling this again changes nothing.
void StartServices() {
    if (!ProfileManager::playerPrefs) ProfileManager::InstansePlayerPrefs();
    if (!ProfileManager::isExist()) ProfileManager::CreateInstance();
    if (!TextReplaceController::isInstance) TextReplaceController::Instance();
}

// Keeps the player in the list the players panel shows ("PlayerName" + slot).
void ListPlayer(const std::string& name) {
    // Slots are walked up to the first missing key, which is where a new name goes: with
    // PlayerName0 and PlayerName1 taken by others, the name becomes PlayerName2. A name already
    // listed is not added twice.
    int slot = 0;
    for (; ProfileManager::HasKey("PlayerName" + std::to_string(slot)); ++slot)
        if (ProfileManager::GetString("PlayerName" + std::to_string(slot), "") == name) return;
    ProfileManager::SetString("PlayerName" + std::to_string(slot), name);
}

std::optional<int> LoadPlayer(const std::string& name, std::ostream& err) {
    if (!ProfileManager::IsPlayerName(name)) {
        err << "--player: \"" << name << "\" cannot be a player's name\n";
        return 2;
    }
    for (int slot = 0; ProfileManager::HasKey("PlayerName" + std::to_string(slot)); ++slot) {
        const std::string listed = ProfileManager::GetString("PlayerName" + std::to_string(slot), "");
        // An exact match passes. With "Ann" listed, asking for "ann" is refused, since on a file
        // system that ignores case it would open Ann's file under another name.
        if (listed != name && PlayerNames::SameIgnoringCase(listed, name)) {
            err << "--player: \"" << name << "\" is the player \"" << listed << "\" (letter case differs)\n";
            return 2;
        }
    }
    READ_PROFILE_RESULT result = ProfileManager::loadProfile(name);
    // A damaged save ends the run before the player list or "last_player_name" is touched, and the
    // file stays where it is.
    if (result == READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH) {
        err << "--player: the save file of \"" << name << "\" is damaged\n";
        return 1;
    }
    if (result == READ_PROFILE_RESULT::FILE_NOT_FOUND) ProfileManager::createProfile(name);
    ListPlayer(name);
    // ProfileManager::Initialize loads the player stored under this key at the next start.
    ProfileManager::SetString("last_player_name", name);
    return std::nullopt;
}

std::optional<int> SetDifficulty(const std::string& text, std::ostream& err) {
    static const std::pair<const char*, DIFFICULTY_NAMES> names[] = {{"normal", DIFFICULTY_NAMES::NORMAL},
                                                                     {"easy", DIFFICULTY_NAMES::EASY},
                                                                     {"hard", DIFFICULTY_NAMES::HARD}};
    for (auto [name, value] : names) {
        if (text != name) continue;
        // SaveProfile silently skips an unsavable profile, so without this check the option would
        // seem to work and be lost.
        if (ProfileManager::CurrentProfile()->IsUnsavable) {
            err << "--difficulty: no player is loaded (use --player NAME)\n";
            return 2;
        }
        ProfileManager::SetCurrentProfileDifficulty(value);
        ProfileManager::SaveProfile();
        return std::nullopt;
    }
    err << "--difficulty: expected normal, easy or hard, got \"" << text << "\"\n";
    return 2;
}

// Names and keys are printed as JSON strings; a byte that is not UTF-8 (a
// file written by hand or by another tool) shows as the text \xNN.
std::string Printable(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // A lone byte E9 comes out as the four characters \xE9. Only that one byte is skipped, so
    // decoding picks up again at the next one. The result is valid UTF-8 throughout, which dump()
    // needs: by default it throws on malformed strings.
    for (size_t i = 0; i < text.size();) {
        if (size_t len = PlayerNames::Utf8SequenceAt(text, i)) {
            out.append(text, i, len);
            i += len;
            continue;
        }
        auto b = static_cast<unsigned char>(text[i++]);
        out += "\\x";
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

void PrintProfile(std::ostream& out) {
    const CUserProfile& profile = *ProfileManager::CurrentProfile();
    // The ordered variant keeps keys in insertion order, so the line's layout stays name,
    // difficulty, properties instead of being sorted.
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const auto& [key, value] : profile.propertyDictionary.entries()) properties[Printable(key)] = value;
    nlohmann::ordered_json line = {{"name", Printable(profile.User_name)},
                                   {"difficulty", DifficultyName(profile.Difficulty)},
                                   {"properties", properties}};
    out << line.dump() << std::endl;
}

}  // namespace

const std::set<std::string>& ProfileCommandLine::ValueOptions() {
    static const std::set<std::string> options = {"player", "difficulty", "lang", "text", "param"};
    return options;
}

const std::set<std::string>& ProfileCommandLine::Switches() {
    static const std::set<std::string> switches = {"print-profile"};
    return switches;
}

bool ProfileCommandLine::Present(const engine::CommandLine& cl) {
    for (const auto& o : ValueOptions())
        if (cl.Has(o)) return true;
    for (const auto& s : Switches())
        if (cl.Has(s)) return true;
    return false;
}

std::optional<int> ProfileCommandLine::Run(const engine::CommandLine& cl, std::ostream& out,
                                           std::ostream& err) {
    StartServices();
    if (cl.Has("player"))
        if (auto code = LoadPlayer(cl.Get("player"), err)) return code;
    if (cl.Has("difficulty"))
        if (auto code = SetDifficulty(cl.Get("difficulty"), err)) return code;
    if (cl.Has("lang")) {
        std::string code = cl.Get("lang");
        if (!TextReplaceController::IsDictionaryExist(code)) {
            err << "--lang: there is no string table for \"" << code << "\"\n";
            return 2;
        }
        TextReplaceController::SetLanguage(code);
    }
    // Checked before either print, so a wrong combination writes nothing to out, not even the
    // profile line.
    if (cl.Has("param") && !cl.Has("text")) {
        err << "--param needs --text KEY\n";
        return 2;
    }
    if (cl.Has("print-profile")) PrintProfile(out);
    if (cl.Has("text")) {
        std::string key = cl.Get("text");
        out << (cl.Has("param") ? TextReplaceController::GetTextWithParameter(key, cl.Get("param"))
                                : TextReplaceController::GetTextByKey(key))
            << std::endl;
    }
    // A request to print is the whole job, so the run ends with success; otherwise the program
    // goes on with the player, difficulty and language set above.
    if (cl.Has("print-profile") || cl.Has("text")) return 0;
    return std::nullopt;
}

}  // namespace game
