/*
 * Turns a level list into numbers, plays every bot kind on each level and judges the stars against
 * the kind's targets. Play collects rows through the caller's run function, and Print judges them
 * cell by cell through Good, so Play has to come first for the table to hold anything. A kind
 * passes on two counts: enough runs that meet its target, and not too many with three stars.
 */
#include "game/bot/BalanceTable.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iomanip>

namespace game {

namespace {

// The number must fill the whole text and be positive: an empty text, " 5", "+5", "5x", "0" and
// values too large for int all fail.
bool ParseNumber(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

// The check counts last - first plus the levels already listed, so on an empty list 1-10000 passes
// and 1-10001 is refused.
constexpr int64_t kMaxLevels = 10000;

}  // namespace

std::vector<int> ParseLevelList(std::string_view text, std::string& error) {
    std::vector<int> levels;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // A part without a dash is parsed into both ends, so "61" becomes the range 61 to 61.
        const size_t dash = part.find('-');
        int first = 0, last = 0;
        const bool ok = dash == std::string_view::npos ? ParseNumber(part, first) && ParseNumber(part, last)
                                                       : ParseNumber(part.substr(0, dash), first) &&
                                                             ParseNumber(part.substr(dash + 1), last);
        // The last test catches a trailing comma as in "1,", which would otherwise just end the
        // loop.
        if (!ok || last < first || (comma != std::string_view::npos && text.empty())) {
            error = "bad level list entry '" + std::string(part) + "' (expected e.g. 1-10,61)";
            return {};
        }
        // A range as wide as the numbers go would never end filling the list.
        if (static_cast<int64_t>(last) - first + static_cast<int64_t>(levels.size()) >= kMaxLevels) {
            error =
                "too many levels in '" + std::string(part) + "' (at most " + std::to_string(kMaxLevels) + ")";
            return {};
        }
        // The end is tested before the increment, so n cannot overflow when last is the largest
        // int.
        for (int n = first;; ++n) {
            levels.push_back(n);
            if (n == last) break;
        }
    }
    if (levels.empty()) error = "empty level list";
    return levels;
}

// The four fifths are rounded up: 5 seeds need (20 + 4) / 5 = 4 runs, 3 seeds need (12 + 4) / 5 =
// 3.
int BalanceTable::Needed(BotKind kind) const {
    // Four runs in five for the players, every run for the idle one and the masher.
    return kind == BotKind::Idle || kind == BotKind::Masher ? seeds_ : (seeds_ * 4 + 4) / 5;
}

int BalanceTable::MostThreeStars(BotKind kind) const {
    // One fifth rounded up: 5 seeds allow one such run and 6 allow two; a single seed still allows
    // one.
    return kind == BotKind::Novice ? (seeds_ + 4) / 5 : seeds_;
}

bool BalanceTable::Good(BotKind kind, const std::vector<std::optional<int>>& stars) const {
    const auto threes = std::count(stars.begin(), stars.end(), std::optional<int>(3));
    return Meeting(kind, stars) >= Needed(kind) && threes <= MostThreeStars(kind);
}

int BalanceTable::Meeting(BotKind kind, const std::vector<std::optional<int>>& stars) const {
    int n = 0;
    for (const auto& s : stars) {
        // A run without a result meets no target, not even the idle player's zero stars.
        if (!s) continue;
        // Zero stars is the idle player's target; the lines below replace it for the other kinds.
        bool met = *s == 0;
        if (kind == BotKind::Expert) met = *s >= 3;
        if (kind == BotKind::Novice) met = *s >= 1;
        if (kind == BotKind::Masher) met = *s <= 1;
        n += met ? 1 : 0;
    }
    return n;
}

// Every level and kind gets the same seeds, 1 to seeds_. A further call adds its rows after the
// earlier ones.
void BalanceTable::Play(const std::vector<int>& levels, const BalanceRun& run) {
    for (int level : levels) {
        BalanceRow row{level, {}};
        for (BotKind kind : kKinds)
            for (int s = 1; s <= seeds_; ++s)
                row.stars[kind].push_back(run(level, kind, static_cast<uint64_t>(s)));
        rows_.push_back(std::move(row));
    }
}

bool BalanceTable::Print(std::ostream& out) const {
    out << "level";
    // The width fits the fullest cell: with 5 seeds it is 16, made up of 10 for the stars and
    // their spaces, 3 for "4/5" and 3 for " 3!".
    for (BotKind kind : kKinds) out << " | " << std::left << std::setw(2 * seeds_ + 6) << BotKindName(kind);
    out << " | ok\n";
    bool all = true;
    for (const BalanceRow& row : rows_) {
        out << std::left << std::setw(5) << row.level;
        bool good = true;
        for (BotKind kind : kKinds) {
            const auto& stars = row.stars.at(kind);
            std::string cell;
            for (const auto& s : stars) cell += (s ? std::to_string(*s) : std::string("x")) + " ";
            good = Good(kind, stars) && good;
            cell += std::to_string(Meeting(kind, stars)) + "/" + std::to_string(stars.size());
            // Too many runs won it all: the cell says so.
            if (std::count(stars.begin(), stars.end(), std::optional<int>(3)) > MostThreeStars(kind))
                cell += " 3!";
            out << " | " << std::setw(2 * seeds_ + 6) << cell;
        }
        out << " | " << (good ? "yes" : "NO") << "\n";
        all = all && good;
    }
    out << (all ? "every target met" : "targets missed") << "\n";
    return all;
}

}  // namespace game
