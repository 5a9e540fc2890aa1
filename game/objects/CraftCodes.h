#pragma once
// Ingredient codes read from picture names. A combination's picture is named
// after the ingredients it holds ("123_sandwich": kinds 1, 2 and 3), and a
// counter that collects ingredients stores the combination as one number:
// each kind gets a bit field wide enough for the most of it any picture holds,
// and the count is the sum of the fields' weights, one weight per ingredient.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

// The text before the first "_" (the whole name when it has none).
std::string_view CraftCodeOf(std::string_view name);

// The weights of the ten ingredient kinds ("0" to "9") for a set of pictures.
struct CraftWeights {
    std::array<int32_t, 10> weight{};
    // The weight of kind 9, which the counter takes as its capacity.
    int32_t maxCount = 0;

    // Builds the fields from every picture name's code.
    static CraftWeights For(const std::vector<std::string_view>& names);
    // The count that a picture with this code stands for; characters that are
    // not digits add nothing.
    int32_t CountOf(std::string_view code) const;
};

}  // namespace game
