#pragma once
// Checks of the walking figures (workers, clients and passers-by).
#include "game/validation/DataFile.h"

namespace game::validation {

// A walking figure draws itself through its child "image".
void CheckFigureImages(const DataFile& file, Problems& problems);

}  // namespace game::validation
