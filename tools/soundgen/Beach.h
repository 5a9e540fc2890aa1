#pragma once
// The beach shack's own sounds (the third setting): its music and its machines.
#include <vector>

#include "Effects.h"
#include "Music.h"

namespace soundgen {

// A lazy calypso in F major: sixths and major sevenths over a swaying bass, piano
// comping and light drums, warmer and slower than the saloon.
Piece BeachPiece();
std::vector<Effect> BeachEffects();

}  // namespace soundgen
