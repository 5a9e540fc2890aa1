#include "Music.h"

#include <algorithm>
#include <cmath>

#include "Bazaar.h"
#include "Beach.h"
#include "Glasshouse.h"
#include "Lodge.h"
#include "Saloon.h"

namespace soundgen {
namespace {

const std::vector<int> kMaj7 = {0, 4, 7, 11}, kMin7 = {0, 3, 7, 10}, kDom7 = {0, 4, 7, 10},
                       kMin6 = {0, 3, 7, 9};
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};

// The nearest note to `near` whose pitch class is in the chord (or scale).
int Nearest(int near, int root, const std::vector<int>& set) {
    int best = near, dist = 99;
    for (int n = near - 7; n <= near + 7; ++n)
        for (int iv : set)
            if (((n - root) % 12 + 12) % 12 == iv % 12 && std::abs(n - near) < dist) {
                best = n;
                dist = std::abs(n - near);
            }
    return best;
}

// Rhythms of one bar for the melody, in eighths (start, length); a phrase of
// four bars takes them in turn, the last bar resting on a long note.
const std::vector<std::vector<std::pair<int, int>>> kRhythms = {
    {{0, 2}, {2, 1}, {3, 1}, {4, 3}},
    {{1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}},
    {{0, 1}, {1, 1}, {2, 1}, {3, 3}, {6, 2}},
    {{0, 4}, {5, 3}},
};

}  // namespace

Buffer Render(const Piece& p) {
    const double beat = 60.0 / p.bpm, eighth = beat / 2;
    const double swing = beat * 0.58;  // the off-beat eighth comes a little late
    auto at = [&](int bar, int e) {
        const int beatInBar = e / 2;
        return bar * 4 * beat + beatInBar * beat + (e % 2 ? swing : 0.0);
    };
    Buffer out(p.bars.size() * 4 * beat);
    Noise choice(p.seed);
    int last = p.melodyOctave;

    for (size_t b = 0; b < p.bars.size(); ++b) {
        const Chord& c = p.bars[b];
        int bar = static_cast<int>(b);
        const Chord& next = p.bars[(b + 1) % p.bars.size()];
        // Harmony: a pad holds the chord, or the piano comps on 1 and the "and" of 2.
        for (size_t k = 0; k < c.tones.size(); ++k) {
            int note = Nearest(c.root + c.tones[k] + 12, 60, {((c.root + c.tones[k]) % 12 + 12) % 12});
            float pan = -0.3f + 0.2f * static_cast<float>(k);
            if (p.pad) {
                out.Mix(SoftPad(NoteHz(note), 4 * beat - 0.1), at(bar, 0), 0.09f, pan);
            } else {
                out.Mix(ElectricPiano(NoteHz(note), beat * 1.2, 0.8f), at(bar, 0), 0.10f, pan);
                out.Mix(ElectricPiano(NoteHz(note), beat * 0.9, 0.6f), at(bar, 3), 0.07f, pan);
            }
        }
        // Bass: root, fifth, and a step toward the next bar's root.
        int root = c.root - 12;
        while (root > 45) root -= 12;
        while (root < 33) root += 12;
        int nextRoot = next.root - 12;
        while (nextRoot > root + 6) nextRoot -= 12;
        while (nextRoot < root - 6) nextRoot += 12;
        out.Mix(PluckBass(NoteHz(root), beat * 1.4), at(bar, 0), 0.32f);
        out.Mix(PluckBass(NoteHz(root + 7), beat * 0.9), at(bar, 4), 0.26f);
        out.Mix(PluckBass(NoteHz(nextRoot + (nextRoot > root ? -1 : 1)), eighth * 0.9), at(bar, 7), 0.22f);
        // Drums: soft kick on one, rim on two and four, brushes on the eighths.
        if (p.drums) {
            out.Mix(Kick(), at(bar, 0), 0.35f);
            out.Mix(Rim(), at(bar, 2), 0.07f, 0.2f);
            out.Mix(Rim(), at(bar, 6), 0.07f, 0.2f);
            for (int e = 0; e < 8; ++e)
                out.Mix(Brush(0.12, p.seed + static_cast<uint32_t>(bar * 8 + e)), at(bar, e),
                        e % 2 ? 0.05f : 0.08f, -0.4f);
        }
        // Melody: chord tones on strong eighths, scale tones between, moving by
        // small steps so it sings; every fourth bar rests on a long note.
        const auto& rhythm = kRhythms[b % kRhythms.size()];
        for (auto [start, len] : rhythm) {
            bool strong = start % 2 == 0;
            int step = static_cast<int>(std::lround(choice.Next() * 3.0));
            int target = std::clamp(last + step, p.melodyOctave - 5, p.melodyOctave + 9);
            int note = strong ? Nearest(target, c.root, c.tones) : Nearest(target, p.scaleRoot, p.scale);
            last = note;
            out.Mix(Marimba(NoteHz(note), len * eighth), at(bar, start), 0.20f, 0.25f);
        }
    }
    out.Normalize(0.8f);
    return out;
}

std::vector<Piece> GamePieces() {
    // F major: the small-town café in the morning, light swing.
    Piece cafe{"music/setting0_cafe",
               104,
               65,
               kMajor,
               {{65, kMaj7},
                {62, kMin7},
                {67, kMin7},
                {60, kDom7},
                {57, kMin7},
                {62, kDom7},
                {67, kMin7},
                {60, kDom7},
                {70, kMaj7},
                {70, kMin6},
                {57, kMin7},
                {62, kDom7},
                {67, kMin7},
                {60, kDom7},
                {65, kMaj7},
                {60, kDom7}},
               72,
               11,
               true,
               false};
    // C major: the menu and the map, unhurried, with a pad.
    Piece menu{"music/main_menu",
               88,
               60,
               kMajor,
               {{60, kMaj7},
                {57, kMin7},
                {65, kMaj7},
                {67, kDom7},
                {64, kMin7},
                {57, kMin7},
                {62, kMin7},
                {67, kDom7}},
               76,
               5,
               false,
               true};
    return {cafe, menu, SaloonPiece(), BeachPiece(), LodgePiece(), BazaarPiece(), GlasshousePiece()};
}

}  // namespace soundgen
