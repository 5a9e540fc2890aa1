#pragma once
// Checks of the level's staff: somebody does every job the level can hand out.
#include "game/validation/DataFile.h"

namespace game::validation {

// Every worker type a job can ask for has its worker in the level, or the
// level has a hero who stands in for it.
void CheckWorkersForJobs(const DataFile& file, Problems& problems);
// A level has at most one worker of each type.
void CheckOneWorkerPerType(const DataFile& file, Problems& problems);
// A worker's reload place is a station it can work at.
void CheckReloadPlaces(const DataFile& file, Problems& problems);

}  // namespace game::validation
