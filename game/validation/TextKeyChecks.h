#pragma once
// Checks of the text keys a file's data shows to the player.
#include "game/validation/DataFile.h"

namespace game::validation {

// Every text key used by the data (texts of text elements, heart labels of
// outputs, the names of shop items and of a level's task pictures) is in
// every string table.
void CheckTextKeys(const DataFile& file, Problems& problems);
// Every award's title key is in every string table.
void CheckAwardTexts(Problems& problems);

}  // namespace game::validation
