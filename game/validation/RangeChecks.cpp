/*
 * Reports money thresholds, times and counts that lie outside fixed limits. The one public check
 * goes through the money bars, level controllers, client places and client queues of the file and
 * hands each figure to a shared range test, which names the component and field and prints the
 * value with its limits. Each figure is judged alone, so a bad one does not hide the next.
 */
#include "game/validation/RangeChecks.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "game/level/LevelController.h"
#include "game/level/MoneyBar.h"
#include "game/level/visits/ClientPlace.h"
#include "game/level/visits/ClientQueue.h"

namespace game::validation {
namespace {

// Far beyond anything a level of this game pays or lasts, and well inside
// what the game's sums hold.
constexpr double kMostMoney = 10'000'000;
// One hour, the upper limit for the level's own time as well as for the waits of places and
// queues.
constexpr double kLongest = 3600;  // seconds
constexpr double kMostCount = 1000;

// Whole numbers in full (as the file's float holds them), others as floats print.
std::string Number(double v) {
    char text[64];
    // Whole numbers need their own format: 10000000 would print as 1e+07 with %.7g. The 1e15 bound
    // keeps the text short, and NaN and infinity fail it and take the second format.
    std::snprintf(text, sizeof text, std::fabs(v) < 1e15 && v == std::floor(v) ? "%.0f" : "%.7g", v);
    return text;
}

// Reports the value unless it is a number from `low` to `high`.
void InRange(const DataFile& file, Problems& problems, const engine::Component& owner,
             const std::string& field, double value, double low, double high) {
    // Both limits are allowed, so a time of 0 or 3600 passes. Testing for value < low or value >
    // high instead would let NaN through.
    if (value >= low && value <= high) return;  // false for NaN too
    file.Report(problems, owner.gameObject(), owner.GetType().name + "." + field,
                Number(value) + " is outside " + Number(low) + " to " + Number(high));
}

}  // namespace

void CheckLevelFigures(const DataFile& file, Problems& problems) {
    for (const MoneyBar* bar : file.All<MoneyBar>()) {
        // Thresholds are not compared with each other, only with the limits.
        for (size_t i = 0; i < bar->StarLevels.size(); ++i)
            InRange(file, problems, *bar, "StarLevels[" + std::to_string(i) + "]", bar->StarLevels[i], 0,
                    kMostMoney);
        // Offsets may lower an amount as well as raise it, so their range reaches as far below 0
        // as above it.
        InRange(file, problems, *bar, "EasyOffset", bar->EasyOffset, -kMostMoney, kMostMoney);
        InRange(file, problems, *bar, "HardOffset", bar->HardOffset, -kMostMoney, kMostMoney);
    }
    for (const LevelController* level : file.All<LevelController>()) {
        InRange(file, problems, *level, "AllLevelTime", level->AllLevelTime, 0, kLongest);
        InRange(file, problems, *level, "BonusFoodTime", level->BonusFoodTime, 0, kLongest);
        InRange(file, problems, *level, "BonusMoneyTime", level->BonusMoneyTime, 0, kLongest);
        InRange(file, problems, *level, "MaxHeartCount", level->MaxHeartCount, 0, kMostCount);
    }
    // Takes in each place of the file, whether a queue serves it or not. CheckSeatLayout compares
    // ClientCount with the seats.
    for (const ClientPlace* place : file.All<ClientPlace>()) {
        InRange(file, problems, *place, "ClientCount", place->ClientCount, 0, kMostCount);
        InRange(file, problems, *place, "FullAngryTime", place->FullAngryTime, 0, kLongest);
        InRange(file, problems, *place, "TimeDelay", place->TimeDelay, 0, kLongest);
        InRange(file, problems, *place, "FoodTime", place->FoodTime, 0, kLongest);
        InRange(file, problems, *place, "ThinkTime", place->ThinkTime, 0, kLongest);
    }
    for (const ClientQueue* queue : file.All<ClientQueue>()) {
        InRange(file, problems, *queue, "StartTime", queue->StartTime, 0, kLongest);
        InRange(file, problems, *queue, "DeltaTime", queue->DeltaTime, 0, kLongest);
    }
}

}  // namespace game::validation
