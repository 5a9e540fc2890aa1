/*
 * Build flags are single bits of a 32-bit integer, combined and tested through the operators
 * below, while the language is a plain choice of one value.
 */
#pragma once
// The build's configuration flags and its language.
#include <cstdint>

#include "engine/core/Reflection.h"

namespace game {

// Any combination of these is a build's configuration.
enum class BUILDS_TYPE : int32_t {
    NONE = 0,
    DEBUG_BUILD = 1,
    STANDART = 2,
    COLLECTION = 4,
    CHEATS = 8,
    DEMO = 16,
    MAP_CHEATS = 32,
    MARVOLY = 128,
};

// A scoped enumeration has no bit operators of its own, so these go through int32_t: DEBUG_BUILD |
// CHEATS holds 9.
constexpr BUILDS_TYPE operator|(BUILDS_TYPE a, BUILDS_TYPE b) {
    return static_cast<BUILDS_TYPE>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr BUILDS_TYPE operator&(BUILDS_TYPE a, BUILDS_TYPE b) {
    return static_cast<BUILDS_TYPE>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// Sets the bits that name no flag too, so the result serves as a mask for &: 9 & ~CHEATS leaves 1.
constexpr BUILDS_TYPE operator~(BUILDS_TYPE a) {
    return static_cast<BUILDS_TYPE>(~static_cast<int32_t>(a));
}

enum class BUILD_LANG { ENG = 0, RUS = 1, DCH = 2, KOR = 3 };

}  // namespace game

THC_ENUM(game::BUILDS_TYPE, {"NONE", game::BUILDS_TYPE::NONE},
         {"DEBUG_BUILD", game::BUILDS_TYPE::DEBUG_BUILD}, {"STANDART", game::BUILDS_TYPE::STANDART},
         {"COLLECTION", game::BUILDS_TYPE::COLLECTION}, {"CHEATS", game::BUILDS_TYPE::CHEATS},
         {"DEMO", game::BUILDS_TYPE::DEMO}, {"MAP_CHEATS", game::BUILDS_TYPE::MAP_CHEATS},
         {"MARVOLY", game::BUILDS_TYPE::MARVOLY})
THC_ENUM(game::BUILD_LANG, {"ENG", game::BUILD_LANG::ENG}, {"RUS", game::BUILD_LANG::RUS},
         {"DCH", game::BUILD_LANG::DCH}, {"KOR", game::BUILD_LANG::KOR})
