#include "Beach.h"

namespace soundgen {
namespace {

const std::vector<int> kTriad = {0, 4, 7}, kSixth = {0, 4, 7, 9}, kMaj7 = {0, 4, 7, 11},
                       kDom7 = {0, 4, 7, 10}, kMin7 = {0, 3, 7, 10};
// The major pentatonic: the tunes of the islands.
const std::vector<int> kPentatonic = {0, 2, 4, 7, 9};

}  // namespace

Piece BeachPiece() {
    // I - vi - ii - V, I - IV - V - I, then a turn through the subdominant and home.
    return {"music/setting2",
            104,
            53,
            kPentatonic,
            {{53, kSixth},
             {62, kMin7},
             {55, kMin7},
             {60, kDom7},
             {53, kMaj7},
             {58, kSixth},
             {60, kDom7},
             {53, kTriad},
             {58, kMaj7},
             {58, kSixth},
             {57, kMin7},
             {62, kMin7},
             {55, kMin7},
             {60, kDom7},
             {53, kSixth},
             {53, kTriad}},
            72,
            83,
            true,
            false};
}

std::vector<Effect> BeachEffects() {
    std::vector<Effect> e;
    // The tea urn: ice cubes clink as the tea swirls in.
    e.push_back({"setting2/urn_swirl", SoundEffect(1.2, {{Sweep(300, 420, 0.8, 3), {0, 0.25f}},
                                                         {Bell(NoteHz(100), 0.2), {0.15, 0.3f}},
                                                         {Bell(NoteHz(103), 0.2), {0.45, 0.25f}},
                                                         {Bell(NoteHz(98), 0.2), {0.8, 0.2f}}})});
    // A sprig of mint crushed into the glass: a short leafy rustle.
    e.push_back({"setting2/mint_crush",
                 SoundEffect(0.5, {{Brush(0.12, 211), {0, 0.5f}}, {Brush(0.1, 212), {0.16, 0.4f}}})});
    // A fish on the barbecue: a slap and a steady sizzle.
    e.push_back({"setting2/fish_sizzle", SoundEffect(1.4, {{Kick(0.15), {0, 0.45f}},
                                                           {NoiseBurst(1.3, 2.2, 0.5f, 221), {0.02, 0.4f}},
                                                           {Hiss(1.2, 0.05, 222), {0.05, 0.25f}}})});
    // The blender whirs up and down.
    e.push_back({"setting2/blender_whir", SoundEffect(1.3, {{Sweep(180, 420, 0.6, 4), {0, 0.45f}},
                                                            {Sweep(420, 200, 0.6, 4), {0.6, 0.4f}},
                                                            {NoiseBurst(1.2, 3, 0.2f, 231), {0.05, 0.2f}}})});
    // A board waxed: long rubbing strokes and a bright shine.
    e.push_back({"setting2/wax_rub", SoundEffect(1.0, {{Brush(0.25, 241), {0, 0.5f}},
                                                       {Brush(0.25, 242), {0.28, 0.5f}},
                                                       {Bell(NoteHz(91), 0.5), {0.6, 0.3f}}})});
    return e;
}

}  // namespace soundgen
