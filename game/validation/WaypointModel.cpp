/*
 * Turns a level's Graph into positions and neighbour lists that share one index, then answers
 * nearest-point and step-count questions on them. Of fills the model; Nearest gives an index or
 * -1, and StepsFrom accepts that -1 and marks every waypoint unreachable.
 */
#include "game/validation/WaypointModel.h"

#include <cmath>
#include <deque>
#include <limits>

#include "game/actors/CWaypoints.h"
#include "game/actors/Graph.h"

namespace game::validation {

std::optional<WaypointModel> WaypointModel::Of(const DataFile& file) {
    for (CWaypoints* waypoints : file.All<CWaypoints>()) {
        const Graph* graph = waypoints->gameObject()->GetComponent<Graph>();
        if (!graph) continue;
        WaypointModel model;
        model.object_ = graph->gameObject();
        const auto count = static_cast<int>(graph->points.size());
        for (const GraphVertice& v : graph->points)
            model.positions_.push_back(graph->transform().TransformPoint(v.point));
        model.neighbours_.resize(graph->points.size());
        for (const Edge& e : graph->edges) {
            // An edge naming a vertex that does not exist would index outside neighbours_. With 3
            // points, an edge from 1 to 3 is dropped.
            if (e.start < 0 || e.start >= count || e.end < 0 || e.end >= count) continue;
            model.neighbours_[static_cast<size_t>(e.start)].push_back(e.end);
            model.neighbours_[static_cast<size_t>(e.end)].push_back(e.start);
        }
        return model;
    }
    return std::nullopt;
}

bool WaypointModel::InRange(engine::Vec3 position) {
    // Written so that NaN is out of range too.
    return std::fabs(position.x) <= kFarthest && std::fabs(position.y) <= kFarthest;
}

int WaypointModel::Nearest(engine::Vec3 position) const {
    if (!InRange(position)) return -1;
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < positions_.size(); ++i) {
        const float dx = positions_[i].x - position.x, dy = positions_[i].y - position.y;
        const float d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// A breadth-first walk: -1 also means not yet seen, so a waypoint is queued once and gets its
// shortest count. From 0 on a chain 0-1-2 the result is 0, 1, 2, and an unconnected waypoint 3
// keeps -1.
std::vector<int> WaypointModel::StepsFrom(int start) const {
    std::vector<int> steps(positions_.size(), -1);
    if (start < 0) return steps;
    std::deque<int> open{start};
    steps[static_cast<size_t>(start)] = 0;
    while (!open.empty()) {
        int p = open.front();
        open.pop_front();
        for (int n : neighbours_[static_cast<size_t>(p)])
            if (steps[static_cast<size_t>(n)] < 0) {
                steps[static_cast<size_t>(n)] = steps[static_cast<size_t>(p)] + 1;
                open.push_back(n);
            }
    }
    return steps;
}

}  // namespace game::validation
