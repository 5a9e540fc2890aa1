#pragma once
// Checks of the level's waypoint graph: its data and whether everyone can
// walk where the level sends them.
#include "game/validation/DataFile.h"

namespace game::validation {

// Every edge names two existing vertices.
void CheckEdges(const DataFile& file, Problems& problems);
// A waypoint component has its Graph beside it, and a file has only one.
void CheckWaypointComponents(const DataFile& file, Problems& problems);
// From the client start every seat and job spot of the served places, every
// worker station and every worker can be reached.
void CheckConnectivity(const DataFile& file, Problems& problems);

}  // namespace game::validation
