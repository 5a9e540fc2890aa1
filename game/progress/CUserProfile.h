#pragma once
// One player: name, difficulty and every number the game remembers for them
// (stars, upgrade money, upgrades, award progress, volumes, hints).
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "game/common/DifficultyNames.h"
#include "game/common/XmlSerializableDictionary.h"

namespace game {

class CUserProfile {
  public:
    // The stand-in profile before any player is loaded: "player", never saved,
    // volumes 50, hints on.
    CUserProfile();
    // A new player's profile: the sample's volumes, default options, no
    // progress, difficulty 0, savable.
    static CUserProfile FromSample(const CUserProfile& sample);

    bool IsUnsavable = true;
    std::string User_name = "player";
    DIFFICULTY_NAMES Difficulty = DIFFICULTY_NAMES::MEDIUM;
    XmlSerializableDictionaryStringInt propertyDictionary;

    // 0 when absent.
    int32_t GetProperty(const std::string& _name) const;
    void SetProperty(const std::string& _name, int32_t _value);
    void removeAllProperty() { propertyDictionary.Clear(); }

    // The document element <CUserProfile> with its four children, in order.
    void WriteXml(pugi::xml_node parent) const;
    // From a <CUserProfile> element; nothing when a field is missing or does
    // not read.
    static std::optional<CUserProfile> ReadXml(pugi::xml_node element);

  private:
    void AddDefaultProperties(int32_t soundVolume, int32_t musicVolume);
    struct Empty {};
    explicit CUserProfile(Empty) {}
};

}  // namespace game
