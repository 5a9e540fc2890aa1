#pragma once
// The glasshouse tea room's own sounds (the sixth setting): its music and its machines.
#include <vector>

#include "Effects.h"
#include "Music.h"

namespace soundgen {

// An unhurried garden tune in F Lydian (the raised fourth gives it its open, sunny air) over a
// sustained pad, with a light beat: the story's last place, warm rather than busy.
Piece GlasshousePiece();
std::vector<Effect> GlasshouseEffects();

}  // namespace soundgen
