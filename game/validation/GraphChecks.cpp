/*
 * Tests that a file's waypoint graph is well formed and that the level's figures can walk on it.
 * CheckEdges and CheckWaypointComponents look at the graph data alone. CheckConnectivity gathers
 * client starts, seats, job spots, stations and workers as Spots, maps each to its nearest
 * waypoint through WaypointModel and measures steps from one origin. It stops early when there is
 * no model, no vertex or a spot out of range, since the later steps need a waypoint for every
 * spot.
 */
#include "game/validation/GraphChecks.h"

#include "game/actors/CWaypoints.h"
#include "game/actors/Graph.h"
#include "game/actors/Worker.h"
#include "game/level/visits/ClientPlace.h"
#include "game/level/visits/PeopleUseRegenerator.h"
#include "game/objects/WorkerController.h"
#include "game/validation/QueueScripts.h"
#include "game/validation/WaypointModel.h"

namespace game::validation {
namespace {

// An object whose waypoint someone must reach, and why.
struct Spot {
    const engine::GameObject* object;
    // Goes into the messages as a noun, as in "the seat at waypoint 4".
    std::string what;
};

// The start of visitors of a place or regenerator: child 0 of "ClientPositions".
const engine::GameObject* ClientStart(const engine::GameObject& owner) {
    const engine::GameObject* positions = owner.FindChild("ClientPositions");
    return positions && positions->childCount() > 0 ? positions->GetChild(0) : nullptr;
}

void AddSeats(const engine::GameObject& owner, std::vector<Spot>& spots) {
    const engine::GameObject* positions = owner.FindChild("ClientPositions");
    if (!positions) return;
    // Starts at 1 because child 0 is the client start; three children give two seats.
    for (int i = 1; i < positions->childCount(); ++i) spots.push_back({positions->GetChild(i), "seat"});
}

}  // namespace

void CheckEdges(const DataFile& file, Problems& problems) {
    for (const Graph* graph : file.All<Graph>()) {
        const auto count = static_cast<int32_t>(graph->points.size());
        for (size_t i = 0; i < graph->edges.size(); ++i) {
            const Edge& e = graph->edges[i];
            // With 5 vertices, 0 to 4 are valid. Both ends are tested, so one edge can give two
            // problems.
            for (int32_t end : {e.start, e.end})
                if (end < 0 || end >= count)
                    file.Report(problems, graph->gameObject(), "Graph.edges[" + std::to_string(i) + "]",
                                "names vertex " + std::to_string(end) + ", but the graph has " +
                                    std::to_string(count) + " vertices");
        }
    }
}

void CheckWaypointComponents(const DataFile& file, Problems& problems) {
    auto all = file.All<CWaypoints>();
    for (size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->gameObject()->GetComponent<Graph>())
            file.Report(problems, all[i]->gameObject(), "CWaypoints",
                        "no Graph beside the waypoint component");
        // Each component after the first is reported, so three of them give two problems.
        if (i > 0)
            file.Report(problems, all[i]->gameObject(), "CWaypoints",
                        "a second waypoint component; the game ignores it (the first is on " +
                            DataFile::PathOf(all[0]->gameObject()) + ")");
    }
}

void CheckConnectivity(const DataFile& file, Problems& problems) {
    std::vector<Spot> starts, spots;
    for (const ClientPlace* place : ServedPlaces(file, false)) {
        if (const engine::GameObject* start = ClientStart(*place->gameObject()))
            starts.push_back({start, "client start"});
        AddSeats(*place->gameObject(), spots);
        // The place's own position counts as a job spot; a regenerator, handled next, adds only
        // its start and seats.
        spots.push_back({place->gameObject(), "job spot"});
    }
    for (const PeopleUseRegenerator* regenerator : file.All<PeopleUseRegenerator>()) {
        if (const engine::GameObject* start = ClientStart(*regenerator->gameObject()))
            starts.push_back({start, "client start"});
        AddSeats(*regenerator->gameObject(), spots);
    }
    for (const WorkerController* station : file.All<WorkerController>())
        spots.push_back({station->gameObject(), "job spot"});
    for (const Worker* worker : file.All<Worker>()) spots.push_back({worker->gameObject(), "worker"});
    // Nobody has to walk in this file, so a missing graph is no fault.
    if (starts.empty() && spots.empty()) return;

    auto model = WaypointModel::Of(file);
    if (!model) {
        // One problem on one object stands for all, rather than the same message for each spot.
        const Spot& first = starts.empty() ? spots.front() : starts.front();
        file.Report(problems, first.object, "position",
                    "the level sends figures walking, but has no waypoint graph (CWaypoints with a Graph)");
        return;
    }
    // Everyone walks on one part of the graph: the one holding the first client start.
    spots.insert(spots.begin(), starts.begin(), starts.end());
    // Taken after the insert, which can move the elements. Without any client start, the first of
    // the other spots becomes the origin.
    const Spot& origin = spots.front();
    if (model->empty()) {
        file.Report(problems, &model->object(), "Graph.points", "the graph has no vertices");
        return;
    }
    // The loop tests every spot before giving up, so all misplaced ones are reported in one run.
    bool placed = true;
    for (const Spot& spot : spots)
        if (!WaypointModel::InRange(spot.object->transform().position())) {
            file.Report(problems, spot.object, "position",
                        "the " + spot.what + " lies farther than " +
                            std::to_string(static_cast<int>(WaypointModel::kFarthest)) +
                            " from the level's origin, near no waypoint");
            placed = false;
        }
    if (!placed) return;
    const int from = model->NearestTo(*origin.object);
    const std::vector<int> steps = model->StepsFrom(from);
    for (const Spot& spot : spots) {
        const int p = model->NearestTo(*spot.object);
        // A negative count marks a waypoint that cannot be reached from the origin.
        if (steps[static_cast<size_t>(p)] < 0)
            file.Report(problems, spot.object, "position",
                        "the " + spot.what + " at waypoint " + std::to_string(p) +
                            " cannot be reached from the " + origin.what + " " +
                            DataFile::PathOf(origin.object) + " (waypoint " + std::to_string(from) + ")");
    }
}

}  // namespace game::validation
