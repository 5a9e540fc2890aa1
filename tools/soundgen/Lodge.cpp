#include "Lodge.h"

namespace soundgen {
namespace {

const std::vector<int> kTriad = {0, 4, 7}, kSixth = {0, 4, 7, 9}, kDom7 = {0, 4, 7, 10}, kSus = {0, 5, 7};
// The major pentatonic without its second: the leaps of an alpine yodel.
const std::vector<int> kYodel = {0, 4, 7, 9, 12};

}  // namespace

Piece LodgePiece() {
    // I - IV - V7 - I twice, a turn through the sixth and the suspended fifth, then home.
    return {"music/setting3",
            96,
            50,
            kYodel,
            {{50, kTriad},
             {55, kTriad},
             {57, kDom7},
             {50, kTriad},
             {50, kSixth},
             {55, kSixth},
             {57, kSus},
             {57, kDom7},
             {59, kTriad},
             {55, kTriad},
             {50, kTriad},
             {57, kDom7},
             {55, kSixth},
             {57, kDom7},
             {50, kSixth},
             {50, kTriad}},
            74,
            97,
            false,
            true};
}

std::vector<Effect> LodgeEffects() {
    std::vector<Effect> e;
    // The cocoa kettle comes to the boil: a low rumble with bubbles rising through it.
    e.push_back({"setting3/kettle_bubble", SoundEffect(1.3, {{NoiseBurst(1.2, 2.5, 0.15f, 311), {0, 0.35f}},
                                                             {Sine(180, 0.12, 30), {0.2, 0.3f}},
                                                             {Sine(240, 0.1, 30), {0.5, 0.25f}},
                                                             {Sine(200, 0.12, 30), {0.85, 0.3f}}})});
    // Whipped cream squirted on top: a short airy puff.
    e.push_back({"setting3/cream_squirt", SoundEffect(0.5, {{Hiss(0.3, 0.02, 321), {0, 0.45f}},
                                                            {Sweep(600, 300, 0.2, 8), {0.05, 0.2f}}})});
    // Sausages laid on the hearth: a thump and a crackling sizzle.
    e.push_back(
        {"setting3/sausage_sizzle", SoundEffect(1.4, {{Kick(0.18), {0, 0.4f}},
                                                      {NoiseBurst(1.3, 2.0, 0.45f, 331), {0.03, 0.4f}},
                                                      {Rim(0.05), {0.4, 0.15f}},
                                                      {Rim(0.05), {0.9, 0.12f}}})});
    // Milk drawn from the churn: a slosh rocking back and forth.
    e.push_back({"setting3/churn_slosh", SoundEffect(1.2, {{NoiseBurst(0.5, 4, 0.2f, 341), {0, 0.45f}},
                                                           {NoiseBurst(0.5, 4, 0.2f, 342), {0.5, 0.4f}},
                                                           {Sine(330, 0.2, 12), {0.3, 0.15f}}})});
    // Skis waxed on the bench: long scraping strokes, then a bright ring.
    e.push_back({"setting3/ski_scrape", SoundEffect(1.1, {{Brush(0.3, 351), {0, 0.5f}},
                                                          {Brush(0.3, 352), {0.34, 0.5f}},
                                                          {Bell(NoteHz(86), 0.5), {0.7, 0.3f}}})});
    return e;
}

}  // namespace soundgen
