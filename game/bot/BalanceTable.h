#pragma once
// The balance table: each level played by every bot kind over a number of
// seeds, the stars of every run, and whether each kind meets its target
// (the expert gets three stars, the novice at least one, both in four runs
// out of five, and the novice three stars in at most one run of five: three
// stars take good play; the idle player gets none and the masher at most
// one, ever).
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/bot/BotKind.h"

namespace game {

// Levels as a list of numbers and ranges: "1-10,61". Empty on a bad list,
// with the reason in `error`.
std::vector<int> ParseLevelList(std::string_view text, std::string& error);

// Stars of one run, or none when the run did not reach the level's result.
using BalanceRun = std::function<std::optional<int>(int level, BotKind kind, uint64_t seed)>;

struct BalanceRow {
    int level = 0;
    std::map<BotKind, std::vector<std::optional<int>>> stars;
};

class BalanceTable {
  public:
    static constexpr BotKind kKinds[] = {BotKind::Expert, BotKind::Novice, BotKind::Idle, BotKind::Masher};

    explicit BalanceTable(int seeds) : seeds_(seeds) {}

    // Runs that meet the kind's target; the row is good when every kind has
    // at least Needed(kind) of them.
    int Meeting(BotKind kind, const std::vector<std::optional<int>>& stars) const;
    int Needed(BotKind kind) const;
    // Runs that may end with three stars.
    int MostThreeStars(BotKind kind) const;
    // Whether the runs of a kind meet all its targets.
    bool Good(BotKind kind, const std::vector<std::optional<int>>& stars) const;

    void Play(const std::vector<int>& levels, const BalanceRun& run);
    // Prints the table; true when every target is met.
    bool Print(std::ostream& out) const;

    const std::vector<BalanceRow>& rows() const { return rows_; }

  private:
    int seeds_;
    std::vector<BalanceRow> rows_;
};

}  // namespace game
