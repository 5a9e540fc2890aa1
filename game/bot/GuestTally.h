#pragma once
// Guests served and lost in a level, summed over its client places.
namespace engine {
class Scene;
}

namespace game {

struct GuestTally {
    int served = 0;
    int lost = 0;

    static GuestTally Of(const engine::Scene& scene);
};

}  // namespace game
