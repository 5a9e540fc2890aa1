#pragma once
// Checks of the places clients are called to: their seats and where the
// clients start.
#include "game/validation/DataFile.h"

namespace game::validation {

// A place that a queue calls clients to has a start and a seat figure for
// each seat position, figures mirrored by the x scale only, and no more
// clients per visit than seats; a people regenerator has its start, its seat
// and its figure, and a standing one its worker station.
void CheckSeatLayout(const DataFile& file, Problems& problems);
// The seats of one place do not share a neighbouring waypoint, by which the
// place tells which seat an arriving client takes.
void CheckSeatNeighbours(const DataFile& file, Problems& problems);
// The client start lies at least two waypoints from every seat of its place,
// so that no client arrives while the place is still calling the group.
void CheckClientStartDistance(const DataFile& file, Problems& problems);

}  // namespace game::validation
