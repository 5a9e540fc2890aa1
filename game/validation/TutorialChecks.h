#pragma once
// Checks of a level's tutorial: the chain of hints its controller leads.
#include "game/validation/DataFile.h"

namespace game::validation {

// Every tutorial controller has a hint under it, and its chain of next hints
// ends: no hint leads back to one before it.
void CheckTutorialChains(const DataFile& file, Problems& problems);

}  // namespace game::validation
