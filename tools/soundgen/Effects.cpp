#include "Effects.h"

namespace soundgen {
std::vector<Effect> GameEffects() {
    std::vector<Effect> e;
    // Interface: a soft wooden click, and a faint tick when the pointer enters.
    e.push_back(
        {"ui/button_click", SoundEffect(0.12, {{Rim(0.1), {0, 0.6f}}, {Sine(1250, 0.08, 60), {0, 0.5f}}})});
    e.push_back({"ui/button_enter", SoundEffect(0.08, {{Sine(2100, 0.06, 70), {0, 0.5f}}})});
    // A machine starts: two quick marimba notes going up.
    e.push_back({"level/start_working", SoundEffect(0.45, {{Marimba(NoteHz(67), 0.1), {0, 0.6f}},
                                                           {Marimba(NoteHz(74), 0.2), {0.09, 0.6f}}})});
    // Food is ready: a clear little bell.
    e.push_back({"level/end_cooking", SoundEffect(1.2, {{Bell(NoteHz(88), 1.2), {0, 0.7f}}})});
    // Money: the classic two-note coin.
    e.push_back({"level/coin", SoundEffect(0.5, {{Bell(NoteHz(88), 0.5), {0, 0.5f}},
                                                 {Bell(NoteHz(95), 0.45), {0.07, 0.6f}}})});
    // Something lands on the tray.
    e.push_back({"level/pop", SoundEffect(0.15, {{Sweep(420, 900, 0.12, 18), {0, 0.7f}}})});
    // A new order appears in the bubble.
    e.push_back({"level/order", SoundEffect(0.25, {{Sweep(600, 1200, 0.1, 25), {0, 0.5f}},
                                                   {Sine(1500, 0.12, 30), {0.06, 0.3f}}})});
    // A heart is won: a warm rising arpeggio.
    e.push_back({"level/heart", SoundEffect(0.9, {{Marimba(NoteHz(72), 0.2), {0, 0.5f}},
                                                  {Marimba(NoteHz(76), 0.2), {0.08, 0.5f}},
                                                  {Marimba(NoteHz(79), 0.2), {0.16, 0.5f}},
                                                  {Bell(NoteHz(84), 0.7), {0.24, 0.4f}}})});
    // The door bell as a client comes in.
    e.push_back({"level/door", SoundEffect(1.4, {{Bell(NoteHz(83), 1.2), {0, 0.5f}},
                                                 {Bell(NoteHz(79), 1.2), {0.18, 0.5f}}})});
    // Food left too long burns.
    e.push_back({"level/burn", SoundEffect(1.0, {{NoiseBurst(1.0, 3.0, 0.35f, 7), {0, 0.6f}},
                                                 {Sweep(300, 120, 0.5, 5), {0, 0.2f}}})});
    // Throwing an item away.
    e.push_back({"level/throw_away", SoundEffect(0.3, {{Sweep(900, 250, 0.25, 8), {0, 0.5f}},
                                                       {NoiseBurst(0.2, 12, 0.2f, 3), {0, 0.3f}}})});
    // An angry client leaves.
    e.push_back({"level/client_angry", SoundEffect(0.6, {{Sweep(500, 260, 0.5, 4), {0, 0.5f}},
                                                         {Sweep(480, 250, 0.5, 4), {0.04, 0.4f}}})});
    // The place closes: the signboard turns.
    e.push_back({"level/closed", SoundEffect(0.5, {{Rim(0.1), {0, 0.6f}},
                                                   {Marimba(NoteHz(60), 0.3), {0.05, 0.6f}},
                                                   {Marimba(NoteHz(55), 0.3), {0.2, 0.5f}}})});
    // A star on the money bar, and the level's result.
    e.push_back({"level/star", SoundEffect(1.0, {{Bell(NoteHz(91), 0.8), {0, 0.4f}},
                                                 {Bell(NoteHz(96), 0.8), {0.1, 0.4f}},
                                                 {Bell(NoteHz(100), 0.8), {0.2, 0.4f}}})});
    e.push_back({"level/level_complete", SoundEffect(2.2, {{Marimba(NoteHz(72), 0.2), {0, 0.5f}},
                                                           {Marimba(NoteHz(76), 0.2), {0.15, 0.5f}},
                                                           {Marimba(NoteHz(79), 0.2), {0.3, 0.5f}},
                                                           {Marimba(NoteHz(84), 0.6), {0.45, 0.6f}},
                                                           {Bell(NoteHz(84), 1.6), {0.45, 0.4f}},
                                                           {Bell(NoteHz(88), 1.5), {0.6, 0.3f}}})});

    // The café's working objects (first setting): soft, short and never shrill.
    // The coffee machine: a gentle steam hiss while it brews, a two-note chime when
    // the cup is ready, and a little pour when it is taken.
    e.push_back(
        {"setting0/coffee_hiss", SoundEffect(1.6, {{Hiss(1.6, 0.5, 11), {0, 0.5f}},
                                                   {NoiseBurst(1.2, 2.0, 0.08f, 12), {0.2, 0.25f}}})});
    e.push_back({"setting0/coffee_ready", SoundEffect(0.9, {{Bell(NoteHz(84), 0.8), {0, 0.5f}},
                                                            {Bell(NoteHz(91), 0.7), {0.12, 0.45f}}})});
    e.push_back({"setting0/coffee_pour", SoundEffect(0.6, {{NoiseBurst(0.55, 5.0, 0.12f, 13), {0, 0.6f}},
                                                           {Sweep(520, 780, 0.5, 5), {0.02, 0.15f}}})});
    // The oven: a soft door thump and sizzle as the pie goes in, the kitchen-timer ding
    // when it is baked, and a puff of smoke when it burns.
    e.push_back({"setting0/oven_sizzle", SoundEffect(1.0, {{Kick(0.2), {0, 0.35f}},
                                                           {Hiss(0.9, 0.15, 21), {0.05, 0.35f}},
                                                           {NoiseBurst(0.8, 3.0, 0.3f, 22), {0.08, 0.2f}}})});
    e.push_back({"setting0/oven_ding", SoundEffect(1.4, {{Bell(NoteHz(93), 1.3), {0, 0.6f}},
                                                         {Bell(NoteHz(93), 1.0), {0.35, 0.35f}}})});
    e.push_back({"setting0/oven_burn", SoundEffect(1.0, {{NoiseBurst(0.9, 4.0, 0.15f, 23), {0, 0.6f}},
                                                         {Sweep(260, 110, 0.5, 6), {0, 0.25f}},
                                                         {Kick(0.25), {0.45, 0.3f}}})});
    // Ingredient boxes: a dough pat, and a light rustle for bread, cheese and ham.
    e.push_back({"setting0/dough_pat",
                 SoundEffect(0.3, {{Kick(0.2), {0, 0.5f}}, {NoiseBurst(0.15, 25, 0.2f, 31), {0, 0.3f}}})});
    e.push_back({"setting0/box_rustle",
                 SoundEffect(0.35, {{Brush(0.3, 32), {0, 0.6f}}, {Brush(0.2, 33), {0.08, 0.4f}}})});
    // The plate: a china clink as the toast is lifted.
    e.push_back({"setting0/plate_clink", SoundEffect(0.5, {{Bell(NoteHz(100), 0.45), {0, 0.35f}},
                                                           {Bell(NoteHz(103), 0.35), {0.05, 0.25f}}})});
    // Milk poured into the coffee.
    e.push_back({"setting0/milk_pour", SoundEffect(0.5, {{NoiseBurst(0.45, 6.0, 0.09f, 41), {0, 0.6f}},
                                                         {Sweep(380, 620, 0.45, 5), {0, 0.12f}}})});
    // The juice press: a squeeze and a trickle.
    e.push_back({"setting0/juice_press", SoundEffect(1.0, {{Sweep(300, 180, 0.3, 6), {0, 0.3f}},
                                                           {NoiseBurst(0.3, 10, 0.35f, 51), {0, 0.35f}},
                                                           {NoiseBurst(0.6, 4.0, 0.1f, 52), {0.3, 0.4f}}})});
    // The ice-cream scoop: a soft scrape and a plop.
    e.push_back({"setting0/icecream_scoop",
                 SoundEffect(0.4, {{Brush(0.25, 61), {0, 0.5f}}, {Sweep(700, 300, 0.12, 20), {0.2, 0.4f}}})});
    // A slice of cake lifted from the display.
    e.push_back({"setting0/cake_slice",
                 SoundEffect(0.45, {{Brush(0.2, 71), {0, 0.4f}}, {Bell(NoteHz(96), 0.3), {0.15, 0.25f}}})});
    // Watering the flowers: a sprinkle, then a happy twinkle.
    e.push_back({"setting0/flower_water", SoundEffect(0.9, {{NoiseBurst(0.6, 5.0, 0.5f, 81), {0, 0.35f}},
                                                            {Marimba(NoteHz(84), 0.2), {0.35, 0.35f}},
                                                            {Marimba(NoteHz(88), 0.3), {0.45, 0.35f}}})});
    // The pigeon: a round little coo-coo and a flutter of wings as it flies off.
    e.push_back({"setting0/pigeon_coo", SoundEffect(1.1, {{Sweep(330, 420, 0.18, 5), {0, 0.5f}},
                                                          {Sweep(420, 300, 0.35, 5), {0.18, 0.5f}},
                                                          {Brush(0.1, 91), {0.6, 0.3f}},
                                                          {Brush(0.1, 92), {0.7, 0.3f}},
                                                          {Brush(0.1, 93), {0.8, 0.25f}}})});
    // A passer-by takes a newspaper: paper rustle and a friendly tick.
    e.push_back({"setting0/newspaper_rustle", SoundEffect(0.6, {{Brush(0.4, 101), {0, 0.5f}},
                                                                {Brush(0.3, 102), {0.15, 0.4f}},
                                                                {Marimba(NoteHz(79), 0.2), {0.3, 0.3f}}})});
    return e;
}

}  // namespace soundgen
