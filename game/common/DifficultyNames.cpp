/*
 * Converts difficulties to and from text; value 0 has two names, and both are read back as the
 * same difficulty.
 */
#include "game/common/DifficultyNames.h"

namespace game {

std::string DifficultyName(DIFFICULTY_NAMES d) {
    switch (d) {
        case DIFFICULTY_NAMES::EASY:
            return "EASY";
        case DIFFICULTY_NAMES::HARD:
            return "HARD";
        // Catches 0, shared by MEDIUM and NORMAL, and also a value outside the enumeration.
        default:
            return "NORMAL";
    }
}

std::string DifficultyFileName(DIFFICULTY_NAMES d) {
    return d == DIFFICULTY_NAMES::MEDIUM ? "MEDIUM" : DifficultyName(d);
}

std::optional<DIFFICULTY_NAMES> ParseDifficulty(std::string_view name) {
    if (name == "MEDIUM" || name == "NORMAL") return DIFFICULTY_NAMES::MEDIUM;
    if (name == "EASY") return DIFFICULTY_NAMES::EASY;
    if (name == "HARD") return DIFFICULTY_NAMES::HARD;
    return std::nullopt;
}

}  // namespace game
