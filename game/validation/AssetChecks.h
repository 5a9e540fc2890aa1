#pragma once
// Checks of the assets a level names by convention or by name rather than by
// a path the loader follows: its task list, its music, the scene after it,
// and the game's configuration.
#include "game/validation/DataFile.h"

namespace game::validation {

// A level named "level_" + number has its task list "LevelTask/Level_" + number.
void CheckLevelTask(const DataFile& file, Problems& problems);
// The sound configuration has music for the setting of a numbered level.
void CheckLevelMusic(const DataFile& file, Problems& problems);
// The cartoon to show after the level is a scene that exists.
void CheckNextScene(const DataFile& file, Problems& problems);
// Only level scenes have "evel" in their names: the scene changer takes any
// such name for a level (its loading bar shows the level star and the level
// number is read from the name), so a cartoon or menu scene must not.
void CheckSceneName(const DataFile& file, Problems& problems);
// The game's configuration assets, task lists, awards and other data assets
// load, with every asset they name.
void CheckSharedAssets(Problems& problems);

}  // namespace game::validation
