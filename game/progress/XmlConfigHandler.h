#pragma once
// The save folder and the save files in it: one file per player (the player's
// name + ".xml") and common_settings.xml. Each file is the MD5 digest of its
// XML document and the document, block-encoded (see CryptoModules).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/common/XmlSerializableDictionary.h"
#include "game/progress/CUserProfile.h"
#include "game/progress/ReadProfileResult.h"

namespace game {

using SettingsDictionary = XmlSerializableDictionary<std::string, std::string>;

class XmlConfigHandler {
  public:
    // The save folder: the platform's per-user data folder (on Linux the XDG
    // data folder, or the --data-dir folder), then "TessrinEntertainment", the
    // company name and the product name. Created on first use.
    static const std::filesystem::path& SaveFolder();
    static std::filesystem::path GetPathToFile(const std::string& fileName);
    // A name stands for a file in the save folder only when it is one plain
    // file name: not empty, no path separator, not dots alone, no NUL.
    static bool IsPlainFileName(const std::string& fileName);

    // No error when the file is absent.
    static void DeleteFile(const std::string& fileName);
    // Renames a damaged file to a name the game never loads (its name, then
    // ".damaged-" and the UTC time), keeping every byte for the player or
    // support to look at. The new path; empty when there was no file or the
    // rename failed.
    static std::filesystem::path SetAside(const std::string& fileName);
    // The names of the files in the save folder that end in ".xml", without
    // that ending, sorted.
    static std::vector<std::string> StoredFileNames();

    // Takes an advisory lock on the save folder for this process, so that a
    // second copy of the game on the same folder cannot rewrite the player
    // list under the first. False when another process holds it. The lock
    // follows the save folder when the data root changes.
    static bool LockSaveFolder();
    // The digest test alone: a missing file reads HASH_DOES_NOT_MATCH.
    static READ_PROFILE_RESULT CheckProfile(const std::string& fileName);

    // Writes the store atomically (a temporary file in the same folder, then
    // renamed over the old one). False when the name is refused or the write
    // failed; the old file is then untouched.
    static bool SaveToFile(const std::string& fileName, const CUserProfile& fileToSave);
    static bool SaveToFile(const std::string& fileName, const SettingsDictionary& fileToSave);

    // FILE_NOT_FOUND for a missing file or a refused name; HASH_DOES_NOT_MATCH
    // for a damaged file, including one whose digest matches but whose
    // document does not read as the expected store.
    static std::optional<CUserProfile> LoadProfileFromFile(const std::string& fileName,
                                                           READ_PROFILE_RESULT& errortype);
    static std::optional<SettingsDictionary> LoadSettingsFromFile(const std::string& fileName,
                                                                  READ_PROFILE_RESULT& errortype);

    // The document bytes the store is saved as (before the digest and the
    // block encoding).
    static std::string ToXml(const CUserProfile& profile);
    static std::string ToXml(const SettingsDictionary& settings);

  private:
    static inline std::filesystem::path _fullPath;
    static inline std::filesystem::path root_;  // the data root _fullPath was built from
};

}  // namespace game
