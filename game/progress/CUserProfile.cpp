/*
 * Makes, reads and writes a player's profile. A default profile is marked unsavable, while
 * FromSample clears that mark for a real player. WriteXml and ReadXml must agree on element names
 * and value forms, and ReadXml gives a whole profile or nothing.
 */
#include "game/progress/CUserProfile.h"

#include <cstring>

namespace game {

namespace {
constexpr int32_t kDefaultVolume = 50;
}

CUserProfile::CUserProfile() {
    AddDefaultProperties(kDefaultVolume, kDefaultVolume);
}

CUserProfile CUserProfile::FromSample(const CUserProfile& sample) {
    // After DeleteAllProperty the sample may have no volumes; the new player
    // then starts at the usual 50.
    auto volume = [&](const char* key) {
        // Uses Find rather than GetProperty, which answers 0 for a missing entry: a stored volume
        // of 0 has to stay 0, and only a missing one becomes 50.
        const int32_t* v = sample.propertyDictionary.Find(key);
        return v ? *v : kDefaultVolume;
    };
    // The Empty constructor adds no properties; only the name, difficulty and flag get their
    // initial values.
    CUserProfile profile{Empty{}};
    profile.AddDefaultProperties(volume("sound_volume"), volume("music_volume"));
    profile.IsUnsavable = false;
    return profile;
}

void CUserProfile::AddDefaultProperties(int32_t soundVolume, int32_t musicVolume) {
    propertyDictionary.Set("sound_volume", soundVolume);
    propertyDictionary.Set("music_volume", musicVolume);
    propertyDictionary.Set("isSystemCursor", 0);
    propertyDictionary.Set("isShowHint", 1);
}

int32_t CUserProfile::GetProperty(const std::string& _name) const {
    const int32_t* v = propertyDictionary.Find(_name);
    return v ? *v : 0;
}

void CUserProfile::SetProperty(const std::string& _name, int32_t _value) {
    propertyDictionary.Set(_name, _value);
}

void CUserProfile::WriteXml(pugi::xml_node parent) const {
    pugi::xml_node root = parent.append_child("CUserProfile");
    root.append_child("IsUnsavable").text().set(IsUnsavable ? "true" : "false");
    root.append_child("User_name").text().set(User_name.c_str());
    root.append_child("Difficulty").text().set(DifficultyFileName(Difficulty).c_str());
    propertyDictionary.WriteXml(root.append_child("propertyDictionary"));
}

std::optional<CUserProfile> CUserProfile::ReadXml(pugi::xml_node element) {
    pugi::xml_node unsavable = element.child("IsUnsavable"), name = element.child("User_name"),
                   difficulty = element.child("Difficulty"), properties = element.child("propertyDictionary");
    // Each child is found by name, so their order does not matter here. An empty User_name passes,
    // a missing one does not.
    if (!unsavable || !name || !difficulty || !properties) return std::nullopt;
    // Starts without default properties, so an entry absent from the file stays absent and reads
    // as 0, even isShowHint, which new profiles set to 1.
    CUserProfile profile{Empty{}};
    // XML booleans: "true"/"false", and "1"/"0".
    const char* flag = unsavable.text().get();
    if (!std::strcmp(flag, "true") || !std::strcmp(flag, "1"))
        profile.IsUnsavable = true;
    else if (!std::strcmp(flag, "false") || !std::strcmp(flag, "0"))
        profile.IsUnsavable = false;
    else
        return std::nullopt;
    profile.User_name = name.text().get();
    auto d = ParseDifficulty(difficulty.text().get());
    if (!d) return std::nullopt;
    profile.Difficulty = *d;
    if (!profile.propertyDictionary.ReadXml(properties)) return std::nullopt;
    return profile;
}

}  // namespace game
