/*
 * Reports served places that lack an order bubble or a click area; the two tests are independent,
 * so one place can give both problems.
 */
#include "game/validation/PlaceChecks.h"

#include "engine/ui/Collider2D.h"
#include "game/level/visits/ClientPlaceOrder.h"
#include "game/validation/QueueScripts.h"

namespace game::validation {

void CheckPlaceParts(const DataFile& file, Problems& problems) {
    // Passing false also takes in places whose queue calls no clients, such as those of a delivery
    // box queue.
    for (const ClientPlace* place : ServedPlaces(file, false)) {
        const engine::GameObject* object = place->gameObject();
        if (!object->GetComponentInChildren<ClientPlaceOrder>(true))
            file.Report(problems, object, "ClientPlaceOrder",
                        "a served place needs an order bubble (ClientPlaceOrder) below it");
        if (!object->GetComponent<engine::Collider2D>())
            file.Report(problems, object, "Collider2D", "a served place needs a click area on its object");
    }
}

}  // namespace game::validation
