#pragma once
// Checks of the client queues' own data: the order lists their scripts draw
// from and the look sets their clients are dressed from.
#include "game/validation/DataFile.h"

namespace game::validation {

// A queue whose script has an order step drawing from a list has entries in it.
void CheckQueueOrders(const DataFile& file, Problems& problems);
// The hard tutorial's entries name positions that its menus hold.
void CheckTutorialPositions(const DataFile& file, Problems& problems);
// A queue that calls clients has a look set for every calling step.
void CheckQueueLookSets(const DataFile& file, Problems& problems);

}  // namespace game::validation
