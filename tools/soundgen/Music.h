#pragma once
// The game's music: small arranged pieces (chords, bass, drums, melody) that
// loop seamlessly.
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

struct Chord {
    int root;                // midi note of the root
    std::vector<int> tones;  // intervals above the root (0, 4, 7, 11 ...)
};

struct Piece {
    std::string file;
    double bpm;
    int scaleRoot;            // midi note of the key's tonic
    std::vector<int> scale;   // intervals of the scale
    std::vector<Chord> bars;  // one chord per bar
    int melodyOctave;         // midi note around which the melody sits
    uint32_t seed;            // melody choices
    bool drums;
    bool pad;  // sustained pad instead of piano comping
};

Buffer Render(const Piece& p);
std::vector<Piece> GamePieces();

}  // namespace soundgen
