#pragma once
// The kinds of staff. The names are level data: a worker's home group is
// "isHome_" followed by its type's name.
#include <cstdint>

#include "engine/core/Reflection.h"

namespace game {

enum class WorkerType : int32_t {
    // No worker: the player's click does the work itself; in callers' fields
    // it also means that no type was given.
    CLICK = 0,
    // The hero; also does the jobs of every type the level lacks.
    HERO = 1,
    BROTHER = 2,
    WAITER = 3,
};

// "CLICK", "HERO", "BROTHER" or "WAITER".
const char* WorkerTypeName(WorkerType type);

}  // namespace game

THC_ENUM(game::WorkerType, {"CLICK", game::WorkerType::CLICK}, {"HERO", game::WorkerType::HERO},
         {"BROTHER", game::WorkerType::BROTHER}, {"WAITER", game::WorkerType::WAITER})
