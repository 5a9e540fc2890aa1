#pragma once
// Checks of the upgrade effects a level carries.
#include "game/validation/DataFile.h"

namespace game::validation {

// A work-time upgrade sits on the worker station whose times it changes.
void CheckUpgradeTargets(const DataFile& file, Problems& problems);

}  // namespace game::validation
