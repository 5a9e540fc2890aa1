#pragma once
// Checks of what a served place needs besides its seats.
#include "game/validation/DataFile.h"

namespace game::validation {

// A place a queue serves has an order bubble below it and a click area, by
// which the player sends its workers.
void CheckPlaceParts(const DataFile& file, Problems& problems);

}  // namespace game::validation
