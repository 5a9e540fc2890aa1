#include "Effects.h"

namespace soundgen {
namespace {

Buffer One(double len, std::initializer_list<std::pair<std::vector<float>, std::pair<double, float>>> parts) {
    Buffer b(len);
    for (auto& [voice, where] : parts) b.Mix(voice, where.first, where.second);
    b.FadeEdges(0.004);
    b.Normalize(0.7f);
    return b;
}

}  // namespace

std::vector<Effect> GameEffects() {
    std::vector<Effect> e;
    // Interface: a soft wooden click, and a faint tick when the pointer enters.
    e.push_back({"ui/button_click", One(0.12, {{Rim(0.1), {0, 0.6f}}, {Sine(1250, 0.08, 60), {0, 0.5f}}})});
    e.push_back({"ui/button_enter", One(0.08, {{Sine(2100, 0.06, 70), {0, 0.5f}}})});
    // A machine starts: two quick marimba notes going up.
    e.push_back({"level/start_working", One(0.45, {{Marimba(NoteHz(67), 0.1), {0, 0.6f}},
                                                   {Marimba(NoteHz(74), 0.2), {0.09, 0.6f}}})});
    // Food is ready: a clear little bell.
    e.push_back({"level/end_cooking", One(1.2, {{Bell(NoteHz(88), 1.2), {0, 0.7f}}})});
    // Money: the classic two-note coin.
    e.push_back({"level/coin",
                 One(0.5, {{Bell(NoteHz(88), 0.5), {0, 0.5f}}, {Bell(NoteHz(95), 0.45), {0.07, 0.6f}}})});
    // Something lands on the tray.
    e.push_back({"level/pop", One(0.15, {{Sweep(420, 900, 0.12, 18), {0, 0.7f}}})});
    // A new order appears in the bubble.
    e.push_back({"level/order",
                 One(0.25, {{Sweep(600, 1200, 0.1, 25), {0, 0.5f}}, {Sine(1500, 0.12, 30), {0.06, 0.3f}}})});
    // A heart is won: a warm rising arpeggio.
    e.push_back({"level/heart", One(0.9, {{Marimba(NoteHz(72), 0.2), {0, 0.5f}},
                                          {Marimba(NoteHz(76), 0.2), {0.08, 0.5f}},
                                          {Marimba(NoteHz(79), 0.2), {0.16, 0.5f}},
                                          {Bell(NoteHz(84), 0.7), {0.24, 0.4f}}})});
    // The door bell as a client comes in.
    e.push_back({"level/door",
                 One(1.4, {{Bell(NoteHz(83), 1.2), {0, 0.5f}}, {Bell(NoteHz(79), 1.2), {0.18, 0.5f}}})});
    // Food left too long burns.
    e.push_back({"level/burn", One(1.0, {{NoiseBurst(1.0, 3.0, 0.35f, 7), {0, 0.6f}},
                                         {Sweep(300, 120, 0.5, 5), {0, 0.2f}}})});
    // Throwing an item away.
    e.push_back({"level/throw_away", One(0.3, {{Sweep(900, 250, 0.25, 8), {0, 0.5f}},
                                               {NoiseBurst(0.2, 12, 0.2f, 3), {0, 0.3f}}})});
    // An angry client leaves.
    e.push_back({"level/client_angry",
                 One(0.6, {{Sweep(500, 260, 0.5, 4), {0, 0.5f}}, {Sweep(480, 250, 0.5, 4), {0.04, 0.4f}}})});
    // The place closes: the signboard turns.
    e.push_back({"level/closed", One(0.5, {{Rim(0.1), {0, 0.6f}},
                                           {Marimba(NoteHz(60), 0.3), {0.05, 0.6f}},
                                           {Marimba(NoteHz(55), 0.3), {0.2, 0.5f}}})});
    // A star on the money bar, and the level's result.
    e.push_back({"level/star", One(1.0, {{Bell(NoteHz(91), 0.8), {0, 0.4f}},
                                         {Bell(NoteHz(96), 0.8), {0.1, 0.4f}},
                                         {Bell(NoteHz(100), 0.8), {0.2, 0.4f}}})});
    e.push_back({"level/level_complete", One(2.2, {{Marimba(NoteHz(72), 0.2), {0, 0.5f}},
                                                   {Marimba(NoteHz(76), 0.2), {0.15, 0.5f}},
                                                   {Marimba(NoteHz(79), 0.2), {0.3, 0.5f}},
                                                   {Marimba(NoteHz(84), 0.6), {0.45, 0.6f}},
                                                   {Bell(NoteHz(84), 1.6), {0.45, 0.4f}},
                                                   {Bell(NoteHz(88), 1.5), {0.6, 0.3f}}})});
    return e;
}

}  // namespace soundgen
