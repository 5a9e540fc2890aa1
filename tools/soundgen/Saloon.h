#pragma once
// The saloon's own sounds (the second setting): its music and its machines.
#include <vector>

#include "Effects.h"
#include "Music.h"

namespace soundgen {

// A honky-tonk two-step in A major: plain triads and dominant sevenths, piano
// comping, brushes and a walking bass, brisker than the café.
Piece SaloonPiece();
std::vector<Effect> SaloonEffects();

}  // namespace soundgen
