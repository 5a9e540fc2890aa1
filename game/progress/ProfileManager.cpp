/*
 * Keeps two stores in memory and on disk: the common settings in playerPrefs, and the current
 * player's profile inside the single Instance. InstansePlayerPrefs has to run before a manager is
 * initialized, because Initialize looks up the last player there. Settings are written out at
 * every change, while profile properties change in memory only and reach the file through
 * SaveProfile, at the latest in OnApplicationQuit. IsUnsavable on the current profile blocks that
 * write, which keeps deleted or set-aside players from coming back. Most static calls accept a
 * missing Instance and answer with a default or do nothing.
 */
#include "game/progress/ProfileManager.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/common/CurrentGame.h"
#include "game/common/ProfileValues.h"
#include "game/progress/PlayerNames.h"
#include "game/text/TextReplaceController.h"

namespace game {

THC_REGISTER_COMPONENT(ProfileManager)

// The chosen language is the common setting "LastLanguage".
[[maybe_unused]] static const bool profileKeepsLanguage = [] {
    // Only the functions are stored during static initialization; the setting is looked up when
    // they are called. A call before the settings are loaded gets the fallback.
    TextReplaceController::loadLanguage = [](const std::string& fallback) {
        return ProfileManager::GetString("LastLanguage", fallback);
    };
    TextReplaceController::saveLanguage = [](const std::string& language) {
        ProfileManager::SetString("LastLanguage", language);
    };
    return true;
}();

[[maybe_unused]] static const bool profileAnswersLowerFolders = [] {
    // CurrentGame and ProfileValues call back through these pointers, so they can query the
    // profile without depending on this class.
    CurrentGame::difficultyQuery = &ProfileManager::CurrentProfileDifficulty;
    ProfileValues::property = &ProfileManager::GetProperty;
    ProfileValues::commonProperty = &ProfileManager::GetCommonProperty;
    ProfileValues::starValue = &ProfileManager::GetStarValue;
    ProfileValues::setString = &ProfileManager::SetString;
    return true;
}();

void ProfileManager::InstansePlayerPrefs() {
    // The lock comes before any file is read or written: two running copies would overwrite each
    // other's settings and players.
    if (!XmlConfigHandler::LockSaveFolder()) {
        const std::string message = "The save folder " + XmlConfigHandler::SaveFolder().string() +
                                    " is in use by another copy of the game; stopping.";
        engine::Log::Error(message);
        std::cerr << message << std::endl;
        std::exit(3);
    }
    playerListRebuilt = false;
    READ_PROFILE_RESULT result;
    playerPrefs = XmlConfigHandler::LoadSettingsFromFile(playerPrefsName, result);
    if (result == READ_PROFILE_RESULT::READ_SUCCESS && playerPrefs) return;
    engine::Log::Info("PrefsUnfounded");
    // An empty store has to exist even after a failed load, because SetString refuses to write
    // without one and RebuildPlayerList fills it directly.
    playerPrefs.emplace();
    // This must precede RebuildPlayerList, which saves under the same name and would overwrite the
    // damaged file.
    if (result == READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH) XmlConfigHandler::SetAside(playerPrefsName);
    RebuildPlayerList();
}

void ProfileManager::RebuildPlayerList() {
    // Without the settings file the players are still on disk: list every
    // readable player file, so nobody drops off the players panel.
    int slot = 0;
    for (const std::string& name : XmlConfigHandler::StoredFileNames()) {
        READ_PROFILE_RESULT result;
        if (!IsPlayerName(name) || !XmlConfigHandler::LoadProfileFromFile(name, result)) continue;
        // The slot number advances only for a listed player, so no gap arises: of three files with
        // the second unreadable, the others become PlayerName0 and PlayerName1. Readers of the
        // list stop at the first missing slot.
        playerPrefs->Set("PlayerName" + std::to_string(slot++), name);
    }
    // With no players nothing is saved, so a first start leaves no settings file until something
    // is set.
    if (slot == 0) return;
    engine::Log::Warning("The player list was rebuilt from " + std::to_string(slot) + " player file" +
                         (slot == 1 ? "" : "s") + " in the save folder");
    playerListRebuilt = true;
    SavePlayerPrefs();
}

void ProfileManager::Initialize() {
    // A second manager removes its own object and leaves the running one, with its loaded profile,
    // untouched.
    if (Instance && Instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    isInstance = true;
    // Has to be set before loadProfile below, which stores what it read only when there is an
    // Instance.
    Instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    // A missing or damaged last player leaves the stand-in profile current;
    // the players panel then sorts the player list out.
    loadProfile(GetString("last_player_name", "New Player"));
}

ProfileManager* ProfileManager::CreateInstance() {
    auto* manager = engine::GameObject::Create("ProfileManager")->AddComponent<ProfileManager>();
    manager->Initialize();
    // Returns Instance rather than the new object, which may just have been marked for destruction
    // as a duplicate.
    return Instance;
}

void ProfileManager::OnApplicationQuit() {
    if (Instance != this) return;
    SaveProfile();
    SavePlayerPrefs();
}

void ProfileManager::OnDestroy() {
    // Destroying a duplicate must not clear the pointer to the manager still in use.
    if (Instance != this) return;
    Instance = nullptr;
    isInstance = false;
}

// ---- Common settings ------------------------------------------------------

std::string ProfileManager::GetString(const std::string& key, const std::string& defaultValue) {
    if (!playerPrefs) return defaultValue;
    const std::string* v = playerPrefs->Find(key);
    // An empty stored value counts as absent here, although HasKey still answers true for it.
    return v && !v->empty() ? *v : defaultValue;
}

void ProfileManager::SetString(const std::string& key, const std::string& value) {
    if (!playerPrefs) {
        // Writing now would replace the stored settings with this one key.
        engine::Log::Warning("SetString " + key + " before the common settings were loaded");
        return;
    }
    playerPrefs->Set(key, value);
    SavePlayerPrefs();
}

int32_t ProfileManager::GetInt(const std::string& key, int32_t defaultValue) {
    std::string text = GetString(key, "");
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number that fits: "12" gives 12, while "", "12x", " 12" and
    // "99999999999" give the default.
    return text.empty() || ec != std::errc() || end != text.data() + text.size() ? defaultValue : v;
}

void ProfileManager::SetInt(const std::string& key, int32_t value) {
    SetString(key, std::to_string(value));
}

bool ProfileManager::HasKey(const std::string& key) {
    return playerPrefs && playerPrefs->Contains(key);
}

void ProfileManager::DeleteKey(const std::string& key) {
    if (!playerPrefs) return;
    // Removing a "PlayerName" slot from the middle hides the later ones from loops that stop at
    // the first missing key, so a caller has to close the gap.
    playerPrefs->Remove(key);
    SavePlayerPrefs();
}

void ProfileManager::SavePlayerPrefs() {
    if (playerPrefs) XmlConfigHandler::SaveToFile(playerPrefsName, *playerPrefs);
}

// ---- Current profile ------------------------------------------------------

DIFFICULTY_NAMES ProfileManager::CurrentProfileDifficulty() {
    return Instance ? Instance->Difficulty() : DIFFICULTY_NAMES::MEDIUM;
}

void ProfileManager::SetCurrentProfileDifficulty(DIFFICULTY_NAMES d) {
    if (Instance) Instance->SetDifficulty(d);
}

std::string ProfileManager::GetCurrentProfileName() {
    return Instance ? Instance->current_profile.User_name : std::string();
}

const CUserProfile* ProfileManager::CurrentProfile() {
    // Points into the manager itself: loading another player changes what it shows, and it dangles
    // once the manager is destroyed.
    return Instance ? &Instance->current_profile : nullptr;
}

int32_t ProfileManager::GetProperty(const std::string& name) {
    // The difficulty's name is appended to the key, so the same property has a separate value per
    // difficulty. "Common" in GetCommonProperty means the key is used as given, still inside the
    // player's profile, not in the common settings.
    return GetCommonProperty(name + DifficultyName(CurrentProfileDifficulty()));
}

void ProfileManager::SetProperty(const std::string& name, int32_t value) {
    SetCommonProperty(name + DifficultyName(CurrentProfileDifficulty()), value);
}

int32_t ProfileManager::GetCommonProperty(const std::string& name) {
    return Instance ? Instance->current_profile.GetProperty(name) : 0;
}

void ProfileManager::SetCommonProperty(const std::string& name, int32_t value) {
    if (Instance)
        Instance->current_profile.SetProperty(name, value);
    else
        engine::Log::Warning("SetProperty " + name + " without a profile manager");
}

std::string ProfileManager::GetStarName(int32_t index, int32_t level) {
    // Index 2 and level 5 give "Star_2_Lvl_5". These strings are keys, so changing the format
    // would orphan stars already stored under them.
    return "Star_" + std::to_string(index) + "_Lvl_" + std::to_string(level);
}

void ProfileManager::DeleteAllProperty() {
    if (!Instance) return;
    engine::Log::Info("All property in profile \"" + Instance->current_profile.User_name +
                      "\" has been deleted!!!");
    Instance->current_profile.removeAllProperty();
}

// ---- Player files ---------------------------------------------------------

bool ProfileManager::IsPlayerName(const std::string& name) {
    return PlayerNames::CheckForStore(name) == PlayerNameCheck::Ok;
}

READ_PROFILE_RESULT ProfileManager::checkProfile(const std::string& profile_name) {
    // An unusable name counts as damaged here but as not found in loadProfile, so the two can
    // answer differently for one name.
    if (!IsPlayerName(profile_name)) return READ_PROFILE_RESULT::HASH_DOES_NOT_MATCH;
    return XmlConfigHandler::CheckProfile(profile_name);
}

READ_PROFILE_RESULT ProfileManager::loadProfile(const std::string& profile_name) {
    if (!IsPlayerName(profile_name)) return READ_PROFILE_RESULT::FILE_NOT_FOUND;
    READ_PROFILE_RESULT result;
    auto profile = XmlConfigHandler::LoadProfileFromFile(profile_name, result);
    if (profile && profile->User_name != profile_name) {
        // A file copied or renamed by hand: the player is the one the file is
        // named after, or the next save would overwrite the other player.
        engine::Log::Warning(profile_name + ".xml holds the name \"" + profile->User_name +
                             "\"; loaded as \"" + profile_name + "\"");
        profile->User_name = profile_name;
    }
    // The current profile is replaced only after a successful read; on failure the previous player
    // stays current, and callers must look at the result.
    if (profile && Instance) Instance->current_profile = std::move(*profile);
    return result;
}

void ProfileManager::SaveProfile() {
    if (!Instance) return;
    const CUserProfile& profile = Instance->current_profile;
    if (profile.IsUnsavable) return;
    if (!IsPlayerName(profile.User_name)) {
        engine::Log::Warning("Profile \"" + profile.User_name + "\" not saved: not a player's name");
        return;
    }
    XmlConfigHandler::SaveToFile(profile.User_name, profile);
}

std::filesystem::path ProfileManager::setAsideProfile(const std::string& name) {
    if (!IsPlayerName(name)) return {};
    // The copy in memory is still this player's, and the next SaveProfile, such as the one at
    // quitting, would write a new file under the name just set aside.
    if (Instance && Instance->current_profile.User_name == name) Instance->current_profile.IsUnsavable = true;
    return XmlConfigHandler::SetAside(name);
}

void ProfileManager::deleteProfile(const std::string& name) {
    if (!IsPlayerName(name)) return;
    XmlConfigHandler::DeleteFile(name);
    if (Instance && Instance->current_profile.User_name == name) Instance->current_profile.IsUnsavable = true;
}

bool ProfileManager::createProfile(const std::string& name) {
    if (!Instance) return false;
    if (!IsPlayerName(name)) {
        engine::Log::Warning("Player \"" + name + "\" not created: the name cannot be a save file's");
        return false;
    }
    // The new profile is built in a local, so a failure below leaves the current player as it was.
    CUserProfile profile = CUserProfile::FromSample(Instance->current_profile);
    profile.User_name = name;
    // The sample may be a profile that cannot be saved, for instance that of a player just
    // deleted, and SaveProfile would then skip the new player for good.
    profile.IsUnsavable = false;
    // A player whose file cannot be written (a full disk, a folder that is
    // not ours) is not made at all: listing them would lose every star won.
    if (!XmlConfigHandler::SaveToFile(name, profile) ||
        XmlConfigHandler::CheckProfile(name) != READ_PROFILE_RESULT::READ_SUCCESS) {
        engine::Log::Warning("Player \"" + name + "\" not created: the save file cannot be written");
        return false;
    }
    Instance->current_profile = std::move(profile);
    // Reads the file back so that play goes on with exactly what the disk holds.
    loadProfile(name);
    return true;
}

}  // namespace game
