/*
 * Finds a worker type's name in its reflection table; an unlisted value gives an empty string.
 */
#include "game/actors/WorkerType.h"

namespace game {

const char* WorkerTypeName(WorkerType type) {
    for (auto& [name, value] : engine::EnumTraits<WorkerType>::values)
        if (value == type) return name;
    return "";
}

}  // namespace game
