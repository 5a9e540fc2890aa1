#pragma once
// Checks of the level interface the level controller finds by name.
#include "game/validation/DataFile.h"

namespace game::validation {

// The controller has its interface panel below it (the level starts when the
// panel shows), and each side panel holds the heart bar, the clock bar and
// the clock hand where the controller looks for them.
void CheckLevelInterface(const DataFile& file, Problems& problems);

}  // namespace game::validation
