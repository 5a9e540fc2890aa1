#pragma once
// The difficulty of a player's profile. Each difficulty keeps its own stars,
// upgrade money, upgrades and award progress inside the same profile file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace game {

enum class DIFFICULTY_NAMES : int32_t {
    MEDIUM = 0,
    NORMAL = 0,  // the same value under the name the game shows and suffixes keys with
    EASY = 1,
    HARD = 2,
};

// The enumeration name: "NORMAL", "EASY" or "HARD". Progress keys end with it
// (UpgradeMoneyNORMAL) and the publisher layer reports it.
std::string DifficultyName(DIFFICULTY_NAMES d);
// The name written in a profile file: 0 is written "MEDIUM".
std::string DifficultyFileName(DIFFICULTY_NAMES d);
// Reads "MEDIUM", "NORMAL", "EASY" or "HARD" (exactly as written); nothing
// for any other text.
std::optional<DIFFICULTY_NAMES> ParseDifficulty(std::string_view name);

}  // namespace game

// NORMAL first, so that data files and tools name value 0 the way the game shows it.
THC_ENUM(game::DIFFICULTY_NAMES, {"NORMAL", game::DIFFICULTY_NAMES::NORMAL},
         {"MEDIUM", game::DIFFICULTY_NAMES::MEDIUM}, {"EASY", game::DIFFICULTY_NAMES::EASY},
         {"HARD", game::DIFFICULTY_NAMES::HARD})
