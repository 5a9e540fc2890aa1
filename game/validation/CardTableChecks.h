#pragma once
// Checks of card game tables: a table must be dealable and must end.
#include "game/validation/DataFile.h"

namespace game::validation {

// Every card table has pictures to deal, an even card count and a card
// template; every card game clock has four rising star times.
void CheckCardTables(const DataFile& file, Problems& problems);

}  // namespace game::validation
