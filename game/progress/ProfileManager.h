#pragma once
// Everything the game remembers between runs: the common settings shared by
// all players (player list, last player, language, screen mode, ...) and the
// current player's profile (progress per difficulty, volumes, hints). Other
// parts of the game read and write only through here; nothing else touches
// the save files.
//
// Start-up, in this order: InstansePlayerPrefs() loads the common settings;
// then CreateInstance() (or adding a ProfileManager to an object and calling
// Initialize()) makes the one manager and loads the last player. When the
// game quits, the manager saves the profile and then the common settings.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "game/common/DifficultyNames.h"
#include "game/progress/CUserProfile.h"
#include "game/progress/ReadProfileResult.h"
#include "game/progress/XmlConfigHandler.h"

namespace game {

class ProfileManager : public engine::Component {
    THC_COMPONENT(ProfileManager, engine::Component)
  public:
    static inline ProfileManager* Instance = nullptr;
    static inline bool isInstance = false;
    // The common settings; absent until InstansePlayerPrefs has run.
    static inline std::optional<SettingsDictionary> playerPrefs;
    static inline const std::string playerPrefsName = "common_settings";
    // Set when the last InstansePlayerPrefs had to rebuild the player list;
    // the players panel tells the player once and clears it.
    static inline bool playerListRebuilt = false;

    // Starts as the stand-in profile "player", which is never saved.
    CUserProfile current_profile;

    // Locks the save folder and loads the common settings. When the file is
    // missing or damaged ("PrefsUnfounded" in the log; a damaged file is set
    // aside) the player list is rebuilt from the player files on disk. A
    // second copy of the game on the same folder says so and stops.
    static void InstansePlayerPrefs();
    // Makes this manager the one of the run, kept across scene changes, and
    // loads the last player ("New Player" when none is stored). A second
    // manager destroys its own object.
    void Initialize();
    // Creates the object "ProfileManager" with the manager and initialises it.
    static ProfileManager* CreateInstance();
    static bool isExist() { return isInstance; }

    // Common settings. Every change is written to disk at once.
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static void SetInt(const std::string& key, int32_t value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void SavePlayerPrefs();

    // The current profile's difficulty; CurrentProfileDifficulty reads 0
    // without a manager.
    DIFFICULTY_NAMES Difficulty() const { return current_profile.Difficulty; }
    void SetDifficulty(DIFFICULTY_NAMES d) { current_profile.Difficulty = d; }
    static DIFFICULTY_NAMES CurrentProfileDifficulty();
    static void SetCurrentProfileDifficulty(DIFFICULTY_NAMES d);
    static std::string GetCurrentProfileName();
    // Null without a manager.
    static const CUserProfile* CurrentProfile();

    // Progress of the current difficulty: the key gets the difficulty's name
    // appended (UpgradeMoney at EASY is UpgradeMoneyEASY). Absent reads 0.
    static int32_t GetProperty(const std::string& name);
    static void SetProperty(const std::string& name, int32_t value);
    // The player's options, under the key unchanged.
    static int32_t GetCommonProperty(const std::string& name);
    static void SetCommonProperty(const std::string& name, int32_t value);

    // Stars 0 to 2 and the heart (3) of a level, in percent; a star is won at 100.
    static std::string GetStarName(int32_t index, int32_t level);
    static int32_t GetStarValue(int32_t index, int32_t level) {
        return GetProperty(GetStarName(index, level));
    }
    static void SetStarValue(int32_t index, int32_t level, int32_t value) {
        SetProperty(GetStarName(index, level), value);
    }
    static bool GetStar(int32_t index, int32_t level) { return GetStarValue(index, level) >= 100; }
    static bool GetStar1(int32_t level) { return GetStar(0, level); }
    static bool GetStar2(int32_t level) { return GetStar(1, level); }
    static bool GetStar3(int32_t level) { return GetStar(2, level); }
    static bool GetHeart(int32_t level) { return GetStar(3, level); }
    static int32_t GetStar1Value(int32_t level) { return GetStarValue(0, level); }
    static int32_t GetStar2Value(int32_t level) { return GetStarValue(1, level); }
    static int32_t GetStar3Value(int32_t level) { return GetStarValue(2, level); }
    static int32_t GetHeartValue(int32_t level) { return GetStarValue(3, level); }

    // Empties the current profile's properties, options included; does not save.
    static void DeleteAllProperty();

    // Player files. A name is a player's only when the store can keep it
    // (PlayerNames::CheckForStore); any other name has no file: loading it
    // reports FILE_NOT_FOUND and nothing is saved or deleted. A file whose
    // stored name differs from its file name loads as the file's player.
    static bool IsPlayerName(const std::string& name);
    static READ_PROFILE_RESULT checkProfile(const std::string& profile_name);
    // On success the profile read becomes current; otherwise the current one stays.
    static READ_PROFILE_RESULT loadProfile(const std::string& profile_name);
    // Writes the current profile unless it is unsavable.
    static void SaveProfile();
    // A damaged player file is renamed out of the way with its bytes intact
    // (XmlConfigHandler::SetAside); the current profile of that name becomes
    // unsavable. The new path, empty when there was no file.
    static std::filesystem::path setAsideProfile(const std::string& name);
    // Deletes the file; the current profile of that name becomes unsavable.
    static void deleteProfile(const std::string& name);
    // A new player from the current profile's volumes, saved and read back.
    // False (and nothing changed) for a name that is not a player's or when
    // the file cannot be written.
    static bool createProfile(const std::string& name);

    static void Reflect(engine::TypeBuilder<ProfileManager>&) {}

  protected:
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    static void RebuildPlayerList();
};

}  // namespace game
