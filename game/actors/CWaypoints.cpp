#include "game/actors/CWaypoints.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

THC_REGISTER_COMPONENT(CWaypoints)

namespace {
// Entering a waypoint tagged "!" costs this much, so paths avoid it when they can.
constexpr int32_t kExpensiveCost = 1000;
}  // namespace

void CWaypoints::Awake() {
    if (Instance) {
        engine::Log::Error("Cwaypoints Instance was already created!");
        return;
    }
    Instance = this;
    graph = GetComponent<Graph>();
    if (!graph) {
        engine::Log::Error("Cwaypoints missing Graph Component!");
        return;
    }
    InitWaypointsList();
    CalcNeighbours();
}

void CWaypoints::InitWaypointsList() {
    points.clear();
    const engine::Transform& place = graph->transform();
    for (size_t i = 0; i < graph->points.size(); ++i) {
        const GraphVertice& v = graph->points[i];
        points.emplace_back(place.TransformPoint(v.point), static_cast<int32_t>(i), v.property);
        if (v.property.find("isHome") != std::string::npos) {
            auto& group = HomePoints[v.property];
            if (group.empty()) group.reserve(10);
            group.push_back(&points.back());
        }
    }
}

void CWaypoints::CalcNeighbours() {
    const auto count = static_cast<int32_t>(points.size());
    for (const Edge& e : graph->edges) {
        if (e.start < 0 || e.start >= count || e.end < 0 || e.end >= count) {
            engine::Log::Error(gameObject()->name() + " Graph edge " + std::to_string(e.start) + "-" +
                               std::to_string(e.end) + " names a missing vertex; skipped");
            continue;
        }
        Point* a = &points[static_cast<size_t>(e.start)];
        Point* b = &points[static_cast<size_t>(e.end)];
        a->neighbours.push_back(b);
        b->neighbours.push_back(a);
    }
}

void CWaypoints::ReadWay(Point* from, Point* to) {
    // Entering a point costs what its tag says; the tag is read once a
    // search rather than once an edge.
    for (Point& p : points) {
        p.weight = kUnreached;
        p.entryCost = p.property.size() == 1 && p.property[0] == '!' ? kExpensiveCost : 1;
    }
    from->weight = 0;
    open_.clear();
    open_.reserve(points.size() + 1);
    open_.push_back(from);
    // The open list is open_[head ... end): taking its first element out
    // moves the head on instead of the elements behind it.
    size_t head = 0;
    while (head < open_.size()) {
        Point* item = open_[head++];
        for (Point* n : item->neighbours) {
            const int32_t candidate = item->weight + n->entryCost;
            if (n->weight > candidate) {
                n->weight = candidate;
                n->search_parent = item;
                AddToList(open_, head, n);
            }
            if (n == to) return;
        }
    }
}

void CWaypoints::AddToList(std::vector<Point*>& list, size_t& head, Point* item) {
    // Points leave the open list in ascending weight, and every entry costs
    // at least 1, so a point is first reached at its final weight: it is
    // never lowered again and never in the list when it is put in.
    assert(std::find(list.begin() + static_cast<std::ptrdiff_t>(head), list.end(), item) == list.end());
    // The binary search decides ties: an item goes in front of the
    // equal-weight point it happens to probe, or at its sorted place.
    int lo = 0, hi = static_cast<int>(list.size() - head) - 1, index = -1;
    Point* const* open = list.data() + head;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = PointComparer(open[mid], item);
        if (c == 0) {
            index = mid;
            break;
        }
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    if (index < 0) index = lo;
    const size_t at = head + static_cast<size_t>(index);
    // Room is made on the shorter side: the slot freed by the last point
    // taken out lies just before the head.
    if (head > 0 && at - head < list.size() - at) {
        std::move(list.begin() + static_cast<std::ptrdiff_t>(head),
                  list.begin() + static_cast<std::ptrdiff_t>(at),
                  list.begin() + static_cast<std::ptrdiff_t>(head) - 1);
        --head;
        list[at - 1] = item;
    } else {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    }
}

bool CWaypoints::GetPath(Point* from, Point* to, std::vector<Point*>& path) {
    path.clear();
    if (!from || !to) return false;
    // Searching from the destination leaves, in every point, the step that
    // leads toward it; the chain from `from` is then the walking order.
    ReadWay(to, from);
    for (Point* current = from; current != to; current = current->search_parent) {
        // A broken chain, or one left over from an older search that loops:
        // `to` cannot be reached.
        if (!current || path.size() > points.size()) {
            path.clear();
            return true;
        }
        path.push_back(current);
    }
    path.push_back(to);
    return true;
}

Point* CWaypoints::GetNearPoint(engine::Vec3 position) {
    Point* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Point& p : points) {
        const float dx = p.position.x - position.x, dy = p.position.y - position.y;
        const float d = dx * dx + dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = &p;
        }
    }
    return best;
}

Point* CWaypoints::GetNearHomePoint(Point* startPoint, const std::string& property) {
    auto it = HomePoints.find(property);
    if (it == HomePoints.end() || !startPoint) return nullptr;
    MarkAllReachablePointFrom(startPoint);
    Point* best = it->second.front();
    for (Point* p : it->second)
        if (p->weight < best->weight) best = p;
    return best;
}

void CWaypoints::MarkAllReachablePointFrom(Point* startPoint) {
    if (startPoint) ReadWay(startPoint, nullptr);
}

Point* CWaypoints::GetRandomFreePoint() {
    if (points.empty()) return nullptr;
    return &points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
}

Point* CWaypoints::SpleetEdges(Point* a, Point* b, engine::Vec3 newPointPlace) {
    auto it = std::find(a->neighbours.begin(), a->neighbours.end(), b);
    if (it == a->neighbours.end()) return a;
    a->neighbours.erase(it);
    auto back = std::find(b->neighbours.begin(), b->neighbours.end(), a);
    if (back != b->neighbours.end()) b->neighbours.erase(back);
    Point* p = AddLeaf(a, newPointPlace);
    p->neighbours.push_back(b);
    b->neighbours.push_back(p);
    return p;
}

Point* CWaypoints::AddLeaf(Point* a, engine::Vec3 newPointPlace) {
    Point* p = &points.emplace_back(newPointPlace, static_cast<int32_t>(points.size()), std::string());
    p->neighbours.push_back(a);
    a->neighbours.push_back(p);
    return p;
}

}  // namespace game
