#pragma once
// The mountain lodge's own sounds (the fourth setting): its music and its machines.
#include <vector>

#include "Effects.h"
#include "Music.h"

namespace soundgen {

// A cosy ländler-like tune in D major: plain triads and a sixth over a slow swaying bass,
// under a soft pad, with a yodel of wide leaps in the melody's major pentatonic; no drums.
Piece LodgePiece();
std::vector<Effect> LodgeEffects();

}  // namespace soundgen
