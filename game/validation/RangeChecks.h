#pragma once
// Checks that a level's figures (money thresholds, times, counts) lie in
// ranges a level can have. A value far out of range plays as nonsense, and
// some (a threshold of minus a trillion) once overflowed the game's sums.
#include "game/validation/DataFile.h"

namespace game::validation {

void CheckLevelFigures(const DataFile& file, Problems& problems);

}  // namespace game::validation
