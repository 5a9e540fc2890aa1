/*
 * Turns a finished level's numbers into one ordered JSON object; isHeartCollected is not among the
 * keys written.
 */
#include "game/level/LevelOutcome.h"

#include <nlohmann/json.hpp>

namespace game {

nlohmann::ordered_json LevelOutcome::ToJson() const {
    return {{"level_complete", true}, {"level", level},          {"money", money},
            {"stars", stars},         {"star_count", starCount}, {"upgrade_money_won", upgradeMoneyWon},
            {"stored", stored}};
}

}  // namespace game
