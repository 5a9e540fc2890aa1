// The path search against a plain model of it on random level-like graphs:
// the open list as a sorted vector (binary-search insertion, the point
// removed first if present, the front taken out), the cost read from the tag
// on every edge, and the weights and predecessors kept between searches. The
// game's search keeps its open list differently for speed; every route,
// weight and predecessor must come out the same, ties included.
#include <gtest/gtest.h>

#include <algorithm>

#include "WaypointsFixture.h"
#include "engine/core/Random.h"

using namespace actors_test;
using game::CWaypoints;

namespace {

struct ModelGraph {
    std::vector<std::vector<int>> neighbours;
    std::vector<std::string> property;
    std::vector<int32_t> weight;
    std::vector<int> parent;  // -1: none

    // Passing -1 as the target matches no point, so the search then covers all that the start can
    // reach. Weights are reset on each call but parent is not: the start, and points this search
    // does not reach, keep the predecessor of an earlier one.
    void ReadWay(int from, int to) {
        std::fill(weight.begin(), weight.end(), CWaypoints::kUnreached);
        weight[static_cast<size_t>(from)] = 0;
        std::vector<int> open{from};
        while (!open.empty()) {
            int item = open.front();
            open.erase(open.begin());
            for (int n : neighbours[static_cast<size_t>(item)]) {
                // The cost belongs to the point being entered, and just the exact text "!" is
                // expensive: a point tagged "!x" costs 1.
                int32_t cost = property[static_cast<size_t>(n)] == "!" ? 1000 : 1;
                int32_t candidate = weight[static_cast<size_t>(item)] + cost;
                // Strictly greater, so a later route of equal cost leaves the first predecessor in
                // place.
                if (weight[static_cast<size_t>(n)] > candidate) {
                    weight[static_cast<size_t>(n)] = candidate;
                    parent[static_cast<size_t>(n)] = item;
                    Insert(open, n);
                }
                // Checked after the update, so the target already has its weight and predecessor,
                // while neighbours listed after it are left as they were.
                if (n == to) return;
            }
        }
    }
    // Finds the place by weight, stopping at the first equal one it probes. Into weights 1 2 2
    // 1000, a new 2 hits index 1 and goes in front of it; a new 3 probes 1, 2 and 3 and goes in at
    // 3. Another midpoint rule would reorder equal weights and so change routes.
    void Insert(std::vector<int>& list, int item) const {
        int lo = 0, hi = static_cast<int>(list.size()) - 1, index = -1;
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            int c = weight[static_cast<size_t>(list[static_cast<size_t>(mid)])] -
                    weight[static_cast<size_t>(item)];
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
        if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
        list.insert(list.begin() + index, item);
    }
    // Searches from the destination back to the start, so that following parent from the start
    // gives the route in walking order.
    std::vector<int> Path(int from, int to) {
        ReadWay(to, from);
        std::vector<int> path;
        for (int current = from; current != to; current = parent[static_cast<size_t>(current)]) {
            // Without a route the chain is left over from earlier searches: it ends at -1 or runs
            // in a loop, which the length check stops.
            if (current < 0 || path.size() > neighbours.size()) return {};
            path.push_back(current);
        }
        path.push_back(to);
        return path;
    }
};

// A floor of w x h points: a grid with some edges missing, some listed twice,
// a few long jumps, and expensive points; small floors come apart in pieces.
void RandomFloor(engine::Pcg32& rng, int w, int h, std::vector<Vertex>& vertices, EdgeList& edges) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            vertices.push_back({static_cast<float>(x), static_cast<float>(y), 0,
                                rng.Below(8) == 0 ? "!" : (rng.Below(20) == 0 ? "!x" : "")});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            if (x + 1 < w && rng.Below(6) != 0) edges.push_back({i, i + 1});
            if (y + 1 < h && rng.Below(6) != 0) edges.push_back({i + w, i});
            if (rng.Below(25) == 0 && !edges.empty())
                edges.push_back(edges[rng.Below(static_cast<uint32_t>(edges.size()))]);
            // The jump may land on i itself, which makes the point its own neighbour twice.
            if (rng.Below(30) == 0)
                edges.push_back({i, static_cast<int>(rng.Below(static_cast<uint32_t>(w * h)))});
        }
    // Neighbour order follows edge order and ties follow neighbour order, so shuffling varies
    // which of several equal routes wins.
    rng.Shuffle(edges);
}

TEST(WaypointsSearchOracle, RoutesWeightsAndPredecessorsMatchThePlainSearch) {
    engine::Pcg32 rng(11);
    const std::pair<int, int> sizes[] = {{3, 2}, {5, 4}, {8, 6}, {20, 10}, {1, 7}};
    for (int round = 0; round < 40; ++round) {
        // A fresh engine each round, because a second CWaypoints beside a live one stays without
        // points.
        engine::Engine engine;
        auto [w, h] = sizes[round % 5];
        std::vector<Vertex> vertices;
        EdgeList edges;
        RandomFloor(rng, w, h, vertices, edges);
        CWaypoints* waypoints = BuildGraph(vertices, edges);
        ModelGraph model;
        const size_t count = vertices.size();
        model.neighbours.resize(count);
        model.weight.assign(count, 0);
        model.parent.assign(count, -1);
        for (const Vertex& v : vertices) model.property.push_back(v.property);
        for (auto [a, b] : edges) {
            model.neighbours[static_cast<size_t>(a)].push_back(b);
            model.neighbours[static_cast<size_t>(b)].push_back(a);
        }
        std::vector<game::Point*> path;
        for (int q = 0; q < 30; ++q) {
            SCOPED_TRACE("round " + std::to_string(round) + ", query " + std::to_string(q));
            const int from = static_cast<int>(rng.Below(static_cast<uint32_t>(count)));
            const int to = static_cast<int>(rng.Below(static_cast<uint32_t>(count)));
            // Queries 6, 13, 20 and 27 search everything reachable, and the predecessors they
            // leave carry over into the route queries after them.
            if (q % 7 == 6) {
                waypoints->MarkAllReachablePointFrom(&waypoints->points[static_cast<size_t>(from)]);
                model.ReadWay(from, -1);
            } else {
                ASSERT_TRUE(waypoints->GetPath(&waypoints->points[static_cast<size_t>(from)],
                                               &waypoints->points[static_cast<size_t>(to)], path));
                ASSERT_EQ(Numbers(path), model.Path(from, to));
            }
            // Comparing all points, not just the route, also shows a search that stops one
            // neighbour too early or too late.
            for (size_t i = 0; i < count; ++i) {
                const game::Point& p = waypoints->points[i];
                ASSERT_EQ(p.weight, model.weight[i]) << "point " << i;
                ASSERT_EQ(p.search_parent ? p.search_parent->point_number : -1, model.parent[i])
                    << "point " << i;
            }
        }
    }
}

}  // namespace
