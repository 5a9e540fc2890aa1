#include "game/actors/CWaypoints.h"

#include <algorithm>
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
    for (Point& p : points) p.weight = kUnreached;
    from->weight = 0;
    open_.clear();
    open_.push_back(from);
    while (!open_.empty()) {
        Point* item = open_.front();
        open_.erase(open_.begin());
        for (Point* n : item->neighbours) {
            const int32_t cost = n->property == "!" ? kExpensiveCost : 1;
            const int32_t candidate = item->weight + cost;
            if (n->weight > candidate) {
                n->weight = candidate;
                n->search_parent = item;
                AddToList(open_, n);
            }
            if (n == to) return;
        }
    }
}

void CWaypoints::AddToList(std::vector<Point*>& list, Point* item) {
    // The binary search runs over the list as it is, with item possibly still
    // inside and already carrying its new weight; this decides ties.
    int lo = 0, hi = static_cast<int>(list.size()) - 1, index = -1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = PointComparer(list[static_cast<size_t>(mid)], item);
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
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
    list.insert(list.begin() + index, item);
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
