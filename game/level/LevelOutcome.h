#pragma once
// What a completed level scored, as the level controller computed it when it
// completed; the headless runner reports it as one JSON line.
#include <array>
#include <nlohmann/json_fwd.hpp>

namespace game {

struct LevelOutcome {
    int level = 0;
    int money = 0;
    // Percent toward the three stars, then the heart score.
    std::array<int, 4> stars{0, 0, 0, 0};
    int starCount = 0;
    bool isHeartCollected = false;
    // What the result panel paid in upgrade money.
    int upgradeMoneyWon = 0;
    // The best star and heart values the profile holds for the level after the result.
    std::array<int, 4> stored{0, 0, 0, 0};

    // The "level_complete" line, in a fixed key order so that runs compare byte for byte.
    nlohmann::ordered_json ToJson() const;
};

}  // namespace game
