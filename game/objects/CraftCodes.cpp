#include "game/objects/CraftCodes.h"

#include <algorithm>

namespace game {

std::string_view CraftCodeOf(std::string_view name) {
    size_t cut = name.find('_');
    return cut == std::string_view::npos ? name : name.substr(0, cut);
}

namespace {
// ceil(log2(v)) for v >= 1.
int CeilLog2(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}
}  // namespace

CraftWeights CraftWeights::For(const std::vector<std::string_view>& names) {
    // The most of each kind that any one picture holds; kind 0 always has room.
    std::array<int, 10> most{};
    most[0] = 1;
    for (std::string_view name : names) {
        std::string_view code = CraftCodeOf(name);
        for (int d = 1; d <= 9; ++d) {
            int c = static_cast<int>(std::count(code.begin(), code.end(), static_cast<char>('0' + d)));
            most[d] = std::max(most[d], c);
        }
    }
    // Every kind up to the highest one in use gets a field of its own.
    int highest = 0;
    for (int i = 0; i < 10; ++i)
        if (most[i] > 0) highest = i;
    for (int i = highest; i >= 0; --i) most[i] = std::max(most[i], 1);

    // One bit more than the largest count needs, so fields never carry into
    // each other; the running weight is kept wide and capped at the 32-bit range.
    CraftWeights w;
    int64_t weight = 1;
    for (int i = 0; i < 10; ++i) {
        w.weight[i] = static_cast<int32_t>(std::min<int64_t>(weight, INT32_MAX));
        int bits = CeilLog2(most[i] + 1) + 1;
        weight = std::min<int64_t>(weight << bits, INT32_MAX);
    }
    w.maxCount = w.weight[9];
    return w;
}

int32_t CraftWeights::CountOf(std::string_view code) const {
    int64_t sum = 0;
    for (char ch : code)
        if (ch >= '0' && ch <= '9') sum += weight[ch - '0'];
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

}  // namespace game
