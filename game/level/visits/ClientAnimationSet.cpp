#include "game/level/visits/ClientAnimationSet.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"

namespace game {

THC_REGISTER_DATA_ASSET(ClientAnimationSet)

std::vector<ClientLook> ClientAnimationSet::GetRandomAnimationControllers(
    int count, const std::vector<ClientLook>& inUse, engine::Pcg32& random) const {
    std::vector<ClientLook> result;
    const int n = static_cast<int>(CharacterAnimationControllers.size());
    if (n == 0) return result;
    while (count >= n) {
        result.insert(result.end(), CharacterAnimationControllers.begin(),
                      CharacterAnimationControllers.end());
        count -= n;
    }
    if (count > 0) {
        // Every look gets a random key in [0, 1), plus one for each guest in
        // the café who wears it; the looks with the lowest keys come. The draws
        // are the same whoever is in, so the game's random sequence does not move.
        std::vector<std::pair<float, int>> keyed;
        keyed.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const ClientLook& look = CharacterAnimationControllers[static_cast<size_t>(i)];
            const auto worn = std::count(inUse.begin(), inUse.end(), look);
            keyed.emplace_back(random.Value() + static_cast<float>(worn), i);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (int i = 0; i < count; ++i)
            result.push_back(
                CharacterAnimationControllers[static_cast<size_t>(keyed[static_cast<size_t>(i)].second)]);
    }
    return result;
}

}  // namespace game
