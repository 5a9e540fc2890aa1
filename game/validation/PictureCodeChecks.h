#pragma once
// Checks of the pictures whose names the game reads as ingredient codes: the
// digits before the first "_" of a counter's or a recipe's pictures.
#include "game/validation/DataFile.h"

namespace game::validation {

// A flag counter's ingredients and combination pictures carry codes; with a
// second renderer every finished picture has its raw ingredient; no finished
// picture is listed twice.
void CheckCounterPictures(const DataFile& file, Problems& problems);
// A craft holder's combination pictures are set, carry codes, and every code
// character names one of its ingredients.
void CheckRecipePictures(const DataFile& file, Problems& problems);

}  // namespace game::validation
