/*
 * Reports places and people regenerators whose seats, seated figures or waypoints do not fit
 * together. The layout check reads the child objects by name, while the two position checks map
 * seats to waypoints through a WaypointModel and end quietly when there is none. In all three,
 * child 0 of ClientPositions is the start and the children after it are the seats. The position
 * checks pass over places without that child, since the layout check reports them.
 */
#include "game/validation/SeatChecks.h"

#include <algorithm>

#include "game/level/visits/ClientPlace.h"
#include "game/level/visits/PeopleUseRegenerator.h"
#include "game/objects/WorkerController.h"
#include "game/validation/QueueScripts.h"
#include "game/validation/WaypointModel.h"

namespace game::validation {
namespace {

// Adds an "s" for any count but 1, so 0 gives "0 seats"; it suits only words with a regular
// plural.
std::string Plural(int n, const char* one) {
    return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
}

}  // namespace

void CheckSeatLayout(const DataFile& file, Problems& problems) {
    for (const ClientPlace* place : ServedPlaces(file, true)) {
        const engine::GameObject* object = place->gameObject();
        const engine::GameObject* positions = object->FindChild("ClientPositions");
        // Two children are the least that work: the start and one seat. The rest of the loop
        // compares with the seat count, so the place is left after this report.
        if (!positions || positions->childCount() < 2) {
            file.Report(problems, object, "ClientPositions",
                        "a place that clients are called to needs the child ClientPositions with the client "
                        "start and at least one seat");
            continue;
        }
        // The start is not a seat: four children make three seats.
        const int seats = positions->childCount() - 1;
        const engine::GameObject* figures = object->FindChild("Clients");
        // A missing Clients child counts as no figures, so the comparison below reports it without
        // a case of its own.
        const int figureCount = figures ? figures->childCount() : 0;
        if (figureCount < seats)
            file.Report(problems, object, "Clients",
                        "has " + Plural(figureCount, "seated figure") + " for " + Plural(seats, "seat"));
        // A seat faces the other way by its x scale; the figure is set to scale 1 when it is seated.
        for (int i = 0; i < figureCount; ++i) {
            const engine::Vec3 scale = figures->GetChild(i)->transform().localScale();
            if (scale.y < 0 || scale.z < 0)
                file.Report(problems, figures->GetChild(i), "scale",
                            "a seated figure is mirrored by its x scale only");
        }
        // Fewer clients than seats is fine; only a visit that cannot be seated in full is
        // reported.
        if (place->ClientCount > seats)
            file.Report(problems, object, "ClientPlace.ClientCount",
                        Plural(place->ClientCount, "client") + " per visit, but the place has " +
                            Plural(seats, "seat"));
    }
    // Regenerators have a single seated figure named Client instead of a Clients group. These
    // tests do not depend on one another, so one regenerator can give several problems.
    for (const PeopleUseRegenerator* regenerator : file.All<PeopleUseRegenerator>()) {
        const engine::GameObject* object = regenerator->gameObject();
        const engine::GameObject* positions = object->FindChild("ClientPositions");
        if (!positions || positions->childCount() < 2)
            file.Report(
                problems, object, "ClientPositions",
                "a people regenerator needs the child ClientPositions with the visitor's start and place");
        if (!object->FindChild("Client"))
            file.Report(problems, object, "Client",
                        "a people regenerator needs the child Client, its seated figure");
        // The worker station is asked for only when IsMove is off; a moving regenerator passes
        // without one.
        if (!regenerator->IsMove && !object->GetComponent<WorkerController>())
            file.Report(problems, object, regenerator->GetType().name + ".IsMove",
                        "a standing people regenerator needs a worker station on its object");
    }
}

// Two seats of one place must not have a neighbouring waypoint in common. If seat 1 stands at
// waypoint 5 with neighbours 4 and 6, and seat 2 at 7 with neighbours 6 and 8, then 6 already
// belongs to seat 1 and seat 2 is reported. The owners list is new for each place, so seats of
// different places are not compared.
void CheckSeatNeighbours(const DataFile& file, Problems& problems) {
    auto model = WaypointModel::Of(file);
    if (!model) return;
    for (const ClientPlace* place : ServedPlaces(file, true)) {
        const engine::GameObject* positions = place->gameObject()->FindChild("ClientPositions");
        if (!positions) continue;
        // Waypoint next to a seat -> the first seat it leads to.
        std::vector<std::pair<int, int>> owners;
        for (int seat = 1; seat < positions->childCount(); ++seat) {
            const engine::GameObject* seatObject = positions->GetChild(seat);
            const int p = model->NearestTo(*seatObject);
            if (p < 0) break;  // no vertices, or a seat out of range: reported on their own
            for (int n : model->Neighbours(p)) {
                // The first seat to reach a waypoint keeps it, and later seats are reported
                // against that one. Meeting the same waypoint twice from one seat is no clash.
                auto it = std::find_if(owners.begin(), owners.end(), [n](auto& o) { return o.first == n; });
                if (it == owners.end()) {
                    owners.emplace_back(n, seat);
                } else if (it->second != seat) {
                    file.Report(problems, seatObject, "position",
                                "seat " + std::to_string(seat) + " (waypoint " + std::to_string(p) +
                                    ") shares the neighbouring waypoint " + std::to_string(n) +
                                    " with seat " + std::to_string(it->second) + " (" +
                                    DataFile::PathOf(positions->GetChild(it->second)) + ")");
                }
            }
        }
    }
}

// Clients need some way to walk: the start must be at least two waypoint steps from each seat of
// its place.
void CheckClientStartDistance(const DataFile& file, Problems& problems) {
    auto model = WaypointModel::Of(file);
    if (!model) return;
    for (const ClientPlace* place : ServedPlaces(file, true)) {
        const engine::GameObject* positions = place->gameObject()->FindChild("ClientPositions");
        if (!positions || positions->childCount() < 2) continue;
        const int start = model->NearestTo(*positions->GetChild(0));
        if (start < 0) continue;
        // Worked out once per place, as the seats are measured from the same start; the result is
        // indexed by waypoint number.
        const std::vector<int> steps = model->StepsFrom(start);
        for (int seat = 1; seat < positions->childCount(); ++seat) {
            const int p = model->NearestTo(*positions->GetChild(seat));
            if (p < 0) continue;  // out of range: the connectivity check reports it
            const int d = steps[static_cast<size_t>(p)];
            // Distances 0 (the same waypoint) and 1 are reported, 2 passes, and a negative value
            // is left alone here. The problem is put on the start object, once for each seat that
            // is too near.
            if (d >= 0 && d < 2)
                file.Report(problems, positions->GetChild(0), "position",
                            "the client start (waypoint " + std::to_string(start) + ") is " +
                                Plural(d, "waypoint") + " from seat " + std::to_string(seat) + " (waypoint " +
                                std::to_string(p) + "); it must be at least 2");
        }
    }
}

}  // namespace game::validation
