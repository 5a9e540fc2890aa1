#include "game/bot/GuestTally.h"

#include "engine/core/Scene.h"
#include "game/level/visits/ClientPlace.h"

namespace game {

GuestTally GuestTally::Of(const engine::Scene& scene) {
    GuestTally tally;
    std::vector<ClientPlace*> places;
    for (engine::GameObject* root : scene.GetRootGameObjects()) root->GetComponentsInChildren(places, true);
    for (const ClientPlace* p : places) {
        tally.served += p->ServedCount;
        tally.lost += p->LostCount;
    }
    return tally;
}

}  // namespace game
