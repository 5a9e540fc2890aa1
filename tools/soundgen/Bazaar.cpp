#include "Bazaar.h"

namespace soundgen {
namespace {

const std::vector<int> kTriad = {0, 4, 7}, kMinor = {0, 3, 7}, kDom7 = {0, 4, 7, 10}, kMin7 = {0, 3, 7, 10};
// D Hijaz: D Eb F# G A Bb C.
const std::vector<int> kHijaz = {0, 1, 4, 5, 7, 8, 10};

}  // namespace

Piece BazaarPiece() {
    // The home chord and the flat second that leans on it, a turn through G minor and C minor,
    // and back down the Hijaz cadence (Cm - Eb - D).
    return {"music/setting4",
            116,
            62,
            kHijaz,
            {{62, kTriad},
             {63, kTriad},
             {62, kTriad},
             {67, kMinor},
             {60, kMin7},
             {63, kTriad},
             {62, kTriad},
             {62, kDom7},
             {67, kMinor},
             {67, kMin7},
             {60, kMinor},
             {63, kTriad},
             {65, kTriad},
             {63, kTriad},
             {62, kTriad},
             {62, kTriad}},
            74,
            97,
            true,
            false};
}

std::vector<Effect> BazaarEffects() {
    std::vector<Effect> e;
    // The samovar coming to the boil: a low bubbling and the lid's brass ring.
    e.push_back({"setting4/samovar_boil", SoundEffect(1.3, {{NoiseBurst(1.1, 2.5, 0.15f, 411), {0, 0.35f}},
                                                            {Sweep(140, 220, 0.9, 3), {0.05, 0.25f}},
                                                            {Bell(NoteHz(86), 0.4), {0.85, 0.25f}}})});
    // A slice of lemon squeezed over a glass.
    e.push_back({"setting4/lemon_squeeze", SoundEffect(0.45, {{Brush(0.1, 421), {0, 0.45f}},
                                                              {Sine(NoteHz(88), 0.12, 18), {0.12, 0.2f}}})});
    // Skewers laid on the charcoal: a clank and the hiss of fat on embers.
    e.push_back({"setting4/kebab_sizzle", SoundEffect(1.4, {{Rim(0.1), {0, 0.4f}},
                                                            {NoiseBurst(1.3, 1.8, 0.45f, 431), {0.03, 0.4f}},
                                                            {Hiss(1.2, 0.08, 432), {0.06, 0.22f}}})});
    // The pomegranate press: a creaking lever and the juice running into the glass.
    e.push_back({"setting4/press_squeeze", SoundEffect(1.3, {{Sweep(260, 120, 0.5, 4), {0, 0.35f}},
                                                             {Brush(0.3, 441), {0.1, 0.35f}},
                                                             {Sweep(900, 500, 0.5, 6), {0.6, 0.15f}}})});
    // A cup turned over on its saucer and the fortune read: a soft chime, three notes of the scale.
    e.push_back({"setting4/fortune_chime", SoundEffect(1.2, {{Rim(0.06), {0, 0.3f}},
                                                             {Bell(NoteHz(86), 0.6), {0.25, 0.25f}},
                                                             {Bell(NoteHz(87), 0.6), {0.45, 0.22f}},
                                                             {Bell(NoteHz(90), 0.7), {0.65, 0.25f}}})});
    return e;
}

}  // namespace soundgen
