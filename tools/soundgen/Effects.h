#pragma once
// The game's one-off sounds: interface clicks, machines, money, hearts.
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

struct Effect {
    std::string file;  // under assets/audio, without extension
    Buffer sound;
};

std::vector<Effect> GameEffects();

}  // namespace soundgen
