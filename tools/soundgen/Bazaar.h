#pragma once
// The bazaar tea house's own sounds (the fifth setting): its music and its machines.
#include <vector>

#include "Effects.h"
#include "Music.h"

namespace soundgen {

// A lively market tune in D Hijaz (the Phrygian dominant: the raised third over a flat
// second) over a drone-like bass and a darbuka-style beat, quicker than the beach.
Piece BazaarPiece();
std::vector<Effect> BazaarEffects();

}  // namespace soundgen
