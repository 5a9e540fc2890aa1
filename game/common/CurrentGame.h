#pragma once
// What any part of the game may ask about the game being played: the level
// being played or last chosen, the map page the main menu opens with, whether
// the screen is nearly square, the profile's difficulty and the build's flags. The game controller
// and the scene changer write these; the rest of the game only reads them.
#include "game/common/BuildTypes.h"
#include "game/common/DifficultyNames.h"
#include "game/common/LevelNumbers.h"

namespace game {

struct CurrentGame {
    static inline int LevelNumber = 1;
    // 0 the menu itself, above 0 the map.
    static inline int MenuNumber = 0;
    static inline bool isSquareScreen = false;

    // The setting (location) of the level, counted from 0.
    static int SettingIndex() { return LevelNumbers::SettingIndex(LevelNumber); }

    // Answers whether every bit of a build type is set; whoever holds the
    // build's configuration fills it in. Every flag counts as set until then.
    static inline bool (*buildTypeQuery)(BUILDS_TYPE) = nullptr;
    static bool IsTypeActive(BUILDS_TYPE b) { return buildTypeQuery ? buildTypeQuery(b) : true; }
    static bool isDebugBuild() { return IsTypeActive(BUILDS_TYPE::DEBUG_BUILD); }
    static bool isCollectorMode() { return IsTypeActive(BUILDS_TYPE::COLLECTION); }

    // The difficulty of the player's profile, answered by the profile store;
    // medium until then.
    static inline DIFFICULTY_NAMES (*difficultyQuery)() = nullptr;
    static DIFFICULTY_NAMES Difficulty() {
        return difficultyQuery ? difficultyQuery() : DIFFICULTY_NAMES::MEDIUM;
    }
};

}  // namespace game
