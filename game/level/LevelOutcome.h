#pragma once
// What a completed level scored, as the level controller computed it when it
// completed; the headless runner reports it.
#include <array>

namespace game {

struct LevelOutcome {
    int level = 0;
    int money = 0;
    // Percent toward the three stars, then the heart score.
    std::array<int, 4> stars{0, 0, 0, 0};
    int starCount = 0;
    bool isHeartCollected = false;
};

}  // namespace game
