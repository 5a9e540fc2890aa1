// Path searches on a level-sized graph, and the frame cost of walking figures
// with a count of heap allocations made while they walk.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/actors/CWaypoints.h"
#include "game/actors/Graph.h"
#include "game/actors/People.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Every allocation of the program is counted; the walking benchmark reads the
// count around its frames. The replacements pair malloc with free themselves;
// GCC cannot see that once it has inlined them, hence the pragma.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {
using game::CWaypoints;

// A café floor of 20 x 10 waypoints, 0.8 apart: a grid with a tenth of its
// edges missing (tables in the way) and some expensive points, like a level.
CWaypoints* BuildFloor() {
    engine::Pcg32 rng(7);
    auto* level = engine::GameObject::Create("Level");
    auto* graph = level->AddComponent<game::Graph>();
    constexpr int kW = 20, kH = 10;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            graph->points.push_back({{x * 0.8f, y * 0.8f, 0}, rng.Below(15) == 0 ? "!" : ""});
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int i = y * kW + x;
            if (x + 1 < kW && rng.Below(10) != 0) graph->edges.push_back({i, i + 1});
            if (y + 1 < kH && rng.Below(10) != 0) graph->edges.push_back({i, i + kW});
        }
    return level->AddComponent<CWaypoints>();
}

void BM_GetPath200(benchmark::State& state) {
    engine::Engine engine;
    CWaypoints* waypoints = BuildFloor();
    engine::Pcg32 rng(3);
    std::vector<std::pair<game::Point*, game::Point*>> pairs;
    for (int i = 0; i < 256; ++i)
        pairs.push_back({&waypoints->points[rng.Below(200)], &waypoints->points[rng.Below(200)]});
    std::vector<game::Point*> path;
    size_t i = 0, steps = 0;
    for (auto _ : state) {
        auto [from, to] = pairs[i++ & 255];
        waypoints->GetPath(from, to, path);
        steps += path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["points/path"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetPath200)->Unit(benchmark::kMicrosecond);

class Walker : public game::People {
    THC_COMPONENT(Walker, game::People)
  protected:
    void Start() override { StartPeople(); }
};
THC_REGISTER_COMPONENT(Walker)

// 50 figures wandering the floor; one frame per iteration.
void BM_Walk50Figures(benchmark::State& state) {
    engine::Engine engine;
    CWaypoints* waypoints = BuildFloor();
    std::vector<Walker*> walkers;
    for (int i = 0; i < 50; ++i) {
        auto* go = engine::GameObject::Create("Walker");
        engine::GameObject::Create("image", go);
        go->transform().SetPosition(waypoints->points[static_cast<size_t>(i * 4)].position);
        walkers.push_back(go->AddComponent<Walker>());
    }
    engine.Step(1.0 / 60);
    for (Walker* w : walkers) w->RandomMove();
    for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);  // past the first segments

    const long before = gAllocations.load();
    for (auto _ : state) engine.Step(1.0 / 60);
    const long allocations = gAllocations.load() - before;
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Walk50Figures)->Unit(benchmark::kMicrosecond);

// The same frame with the figures standing still, for the engine's own share.
void BM_Stand50Figures(benchmark::State& state) {
    engine::Engine engine;
    CWaypoints* waypoints = BuildFloor();
    for (int i = 0; i < 50; ++i) {
        auto* go = engine::GameObject::Create("Walker");
        engine::GameObject::Create("image", go);
        go->transform().SetPosition(waypoints->points[static_cast<size_t>(i * 4)].position);
        go->AddComponent<Walker>();
    }
    engine.Step(1.0 / 60);
    const long before = gAllocations.load();
    for (auto _ : state) engine.Step(1.0 / 60);
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Stand50Figures)->Unit(benchmark::kMicrosecond);

}  // namespace
