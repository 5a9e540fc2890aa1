#include "Glasshouse.h"

namespace soundgen {
namespace {

const std::vector<int> kTriad = {0, 4, 7}, kMinor = {0, 3, 7}, kMaj7 = {0, 4, 7, 11}, kMin7 = {0, 3, 7, 10};
// F Lydian: F G A B C D E.
const std::vector<int> kLydian = {0, 2, 4, 6, 7, 9, 11};

}  // namespace

Piece GlasshousePiece() {
    // The home chord and the bright II that the raised fourth gives, a turn through D minor and
    // A minor, and home by way of C.
    return {"music/setting5",
            96,
            65,
            kLydian,
            {{65, kMaj7},
             {67, kTriad},
             {65, kMaj7},
             {62, kMin7},
             {69, kMinor},
             {67, kTriad},
             {60, kTriad},
             {65, kTriad},
             {62, kMinor},
             {67, kTriad},
             {69, kMin7},
             {65, kMaj7},
             {70, kTriad},
             {67, kTriad},
             {60, kTriad},
             {65, kTriad}},
            77,
            113,
            true,
            true};
}

std::vector<Effect> GlasshouseEffects() {
    std::vector<Effect> e;
    // The glass teapot steeping over its candle: a soft simmer and a clear glassy ping.
    e.push_back({"setting5/teapot_steep", SoundEffect(1.3, {{NoiseBurst(1.1, 2.8, 0.12f, 511), {0, 0.3f}},
                                                            {Bell(NoteHz(93), 0.5), {0.05, 0.2f}},
                                                            {Bell(NoteHz(100), 0.4), {0.8, 0.18f}}})});
    // A pinch of rose petals scattered over a cup: a light rustle and a high tinkle.
    e.push_back({"setting5/petals", SoundEffect(0.5, {{Brush(0.18, 521), {0, 0.35f}},
                                                      {Sine(NoteHz(96), 0.15, 20), {0.1, 0.18f}}})});
    // Batter poured into the hot waffle iron: the lid's clap and the hiss of the steam.
    e.push_back(
        {"setting5/waffle_hiss", SoundEffect(1.4, {{Rim(0.08), {0, 0.45f}},
                                                   {Hiss(1.2, 0.1, 531), {0.04, 0.35f}},
                                                   {NoiseBurst(1.0, 2.2, 0.3f, 532), {0.05, 0.25f}}})});
    // Elderflower cordial drawn from the jar's tap: the tap's squeak and the glass filling up.
    e.push_back({"setting5/cordial_pour", SoundEffect(1.3, {{Sweep(700, 900, 0.12, 8), {0, 0.2f}},
                                                            {Brush(0.9, 541), {0.12, 0.3f}},
                                                            {Sweep(500, 1100, 0.9, 3), {0.2, 0.12f}}})});
    // A bouquet tied with ribbon: paper rustling and a gentle chime, the flowers handed over.
    e.push_back({"setting5/bouquet_rustle", SoundEffect(1.2, {{Brush(0.5, 551), {0, 0.35f}},
                                                              {Bell(NoteHz(89), 0.6), {0.5, 0.22f}},
                                                              {Bell(NoteHz(93), 0.6), {0.7, 0.2f}}})});
    return e;
}

}  // namespace soundgen
