#pragma once
// Checks of the client looks: every look set a level names holds looks, and
// every figure that calls visitors has one.
#include "game/validation/DataFile.h"

namespace game::validation {

// Every look set named by a queue holds at least one look and no empty entry.
void CheckLookSets(const DataFile& file, Problems& problems);
// Every people regenerator has look sets with looks for its visitors.
void CheckRegeneratorLooks(const DataFile& file, Problems& problems);
// A level that calls clients holds the client figure they are copied from.
void CheckClientTemplate(const DataFile& file, Problems& problems);

}  // namespace game::validation
