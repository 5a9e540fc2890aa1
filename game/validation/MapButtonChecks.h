#pragma once
// Checks of the level map's buttons: each level button is named after a level
// scene, and the scenes the map's buttons open exist.
#include "game/validation/DataFile.h"

namespace game::validation {

// A level button is named "level_" + number. Once a setting's story has come
// (a scene of its first story level ships), every story and challenge level
// of that setting on the map must have its scene too: the map would show the
// button locked for good. Buttons of settings still to come are fine (the map
// says "coming soon"); so are extra levels, which come one by one.
// The cartoon a level button shows first and the scene a replay button opens
// must exist.
void CheckMapButtons(const DataFile& file, Problems& problems);

}  // namespace game::validation
