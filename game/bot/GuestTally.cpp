/*
 * Builds a fresh tally on each call by walking the scene's ClientPlace components; a scene without
 * them gives zeros.
 */
#include "game/bot/GuestTally.h"

#include "engine/core/SceneQuery.h"
#include "game/level/visits/ClientPlace.h"

namespace game {

GuestTally GuestTally::Of(const engine::Scene& scene) {
    GuestTally tally;
    for (const ClientPlace* p : engine::ComponentsInScene<ClientPlace>(scene, true)) {
        tally.served += p->ServedCount;
        tally.lost += p->LostCount;
    }
    return tally;
}

}  // namespace game
