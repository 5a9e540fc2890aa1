#include "Saloon.h"

namespace soundgen {
namespace {

const std::vector<int> kTriad = {0, 4, 7}, kDom7 = {0, 4, 7, 10}, kSixth = {0, 4, 7, 9}, kMinor = {0, 3, 7};
// The major pentatonic with the blue third: the tunes of the trail.
const std::vector<int> kPentatonic = {0, 2, 3, 4, 7, 9};

}  // namespace

Piece SaloonPiece() {
    // I - IV - I - V7, I - IV - V7 - I, twice with a turn to the relative minor.
    return {"music/setting1",
            124,
            57,
            kPentatonic,
            {{57, kTriad},
             {62, kTriad},
             {57, kSixth},
             {64, kDom7},
             {57, kTriad},
             {62, kSixth},
             {64, kDom7},
             {57, kTriad},
             {62, kTriad},
             {66, kMinor},
             {59, kDom7},
             {64, kDom7},
             {57, kSixth},
             {62, kTriad},
             {64, kDom7},
             {57, kTriad}},
            69,
            29,
            true,
            false};
}

std::vector<Effect> SaloonEffects() {
    std::vector<Effect> e;
    // The coffee pot on the camp stove: a crackle of kindling under a rolling boil.
    e.push_back({"setting1/pot_boil", SoundEffect(1.6, {{NoiseBurst(1.5, 1.5, 0.05f, 111), {0, 0.5f}},
                                                        {Brush(0.08, 112), {0.1, 0.4f}},
                                                        {Brush(0.06, 113), {0.45, 0.35f}},
                                                        {Brush(0.07, 114), {0.9, 0.35f}},
                                                        {Sweep(140, 180, 1.2, 2), {0.2, 0.15f}}})});
    // Honey drips into the cup: two slow, round drops.
    e.push_back({"setting1/honey_drip", SoundEffect(0.6, {{Sweep(900, 500, 0.12, 14), {0, 0.5f}},
                                                          {Sweep(850, 450, 0.12, 14), {0.25, 0.4f}}})});
    // A steak hits the hot grill: a thump and a loud, long sizzle.
    e.push_back({"setting1/grill_sizzle", SoundEffect(1.4, {{Kick(0.2), {0, 0.4f}},
                                                            {NoiseBurst(1.3, 1.8, 0.6f, 121), {0.03, 0.45f}},
                                                            {Hiss(1.2, 0.05, 122), {0.05, 0.3f}}})});
    // A ladle of beans: a wet plop.
    e.push_back({"setting1/beans_ladle", SoundEffect(0.4, {{Sweep(260, 120, 0.15, 15), {0, 0.6f}},
                                                           {NoiseBurst(0.2, 14, 0.1f, 131), {0.02, 0.3f}}})});
    // Boots shined: brisk brush strokes and a gleam.
    e.push_back({"setting1/boot_brush", SoundEffect(1.0, {{Brush(0.15, 141), {0, 0.5f}},
                                                          {Brush(0.15, 142), {0.18, 0.5f}},
                                                          {Brush(0.15, 143), {0.36, 0.5f}},
                                                          {Bell(NoteHz(96), 0.5), {0.55, 0.3f}}})});
    return e;
}

}  // namespace soundgen
