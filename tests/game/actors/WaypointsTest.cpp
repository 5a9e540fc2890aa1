// The level's waypoints: building them from the designer's graph, path
// search with its tie rules, nearest and home points, and graph edits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WaypointsFixture.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "game/actors/WaypointsOverlay.h"
#include "support/ScratchDir.h"

using namespace actors_test;
using game::CWaypoints;
using game::Point;

namespace {

struct WaypointsTest : ::testing::Test {
    engine::Engine engine;
    std::vector<Point*> path;
    CWaypoints* waypoints = nullptr;

    Point* P(int i) const { return &waypoints->points[static_cast<size_t>(i)]; }
    std::vector<int> Path(int from, int to) {
        EXPECT_TRUE(waypoints->GetPath(P(from), P(to), path));
        return Numbers(path);
    }
};

TEST_F(WaypointsTest, BuildsWorldPointsNeighboursInEdgeOrderAndHomeGroups) {
    waypoints = BuildGraph({{0, 0}, {1, 0, 0.5f, "isHome_HERO"}, {2, 1, 0, "!"}, {3, 1, 0, "xisHome_HERO"}},
                           {{0, 1}, {2, 0}, {0, 1}, {1, 3}}, {10, 5, 1});
    ASSERT_EQ(waypoints->points.size(), 4u);
    EXPECT_EQ(CWaypoints::Instance.get(), waypoints);
    EXPECT_EQ(P(1)->position, (engine::Vec3{11, 5, 1.5f}));
    EXPECT_EQ(P(2)->property, "!");
    // Nothing is de-duplicated: the edge listed twice joins twice.
    EXPECT_EQ(Numbers(P(0)->neighbours), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(Numbers(P(1)->neighbours), (std::vector<int>{0, 0, 3}));
    // Filed under the whole tag text; a group per distinct text.
    EXPECT_EQ(Numbers(waypoints->HomePoints.at("isHome_HERO")), (std::vector<int>{1}));
    EXPECT_EQ(Numbers(waypoints->HomePoints.at("xisHome_HERO")), (std::vector<int>{3}));
    EXPECT_EQ(waypoints->HomePoints.size(), 2u);
    P(2)->weight = 7;
    EXPECT_EQ(P(2)->ToString(), "2 w: 7");
}

TEST_F(WaypointsTest, SecondInstanceAndMissingGraphAreLoggedAndIgnored) {
    ErrorLog log;
    waypoints = BuildGraph({{0, 0}}, {});
    auto* second = BuildGraph({{0, 0}, {1, 0}}, {{0, 1}}, {}, "Other");
    EXPECT_TRUE(second->points.empty());
    EXPECT_EQ(CWaypoints::Instance.get(), waypoints);

    engine::GameObject::Destroy(waypoints->gameObject());
    engine.Step(1.0 / 60);
    EXPECT_EQ(CWaypoints::Instance, nullptr);
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<CWaypoints>();
    EXPECT_EQ(CWaypoints::Instance.get(), bare);
    EXPECT_EQ(bare->GetNearPoint({0, 0, 0}), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Cwaypoints Instance was already created!",
                                                   "Cwaypoints missing Graph Component!"}));
}

TEST_F(WaypointsTest, EdgeNamingMissingVertexIsSkippedWithAnError) {
    ErrorLog log;
    waypoints = BuildGraph({{0, 0}, {1, 0}}, {{0, 5}, {0, 1}, {-1, 0}});
    EXPECT_EQ(Numbers(P(0)->neighbours), (std::vector<int>{1}));
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(WaypointsTest, PathToItselfIsThatPoint) {
    waypoints = BuildGraph({{0, 0}, {1, 0}}, {{0, 1}});
    EXPECT_EQ(Path(1, 1), (std::vector<int>{1}));
}

TEST_F(WaypointsTest, ExpensivePointIsAvoidedWhileAnotherRouteExists) {
    // 0 = A, 1 = X (tagged "!"), 2 = C, 3 = B. The detour's edges come first.
    const std::vector<Vertex> v = {{0, 0}, {1, 1, 0, "!"}, {2, 0}, {1, 0}};
    waypoints = BuildGraph(v, {{0, 1}, {1, 2}, {0, 3}, {3, 2}});
    EXPECT_EQ(Path(0, 2), (std::vector<int>{0, 3, 2}));
    EXPECT_EQ(Path(2, 0), (std::vector<int>{2, 3, 0}));
}

TEST_F(WaypointsTest, WithoutTheCheapRouteThePathGoesThroughTheExpensivePoint) {
    waypoints = BuildGraph({{0, 0}, {1, 1, 0, "!"}, {2, 0}}, {{0, 1}, {1, 2}});
    EXPECT_EQ(Path(0, 2), (std::vector<int>{0, 1, 2}));
}

// Equal-cost routes: the open list puts a newly reached point in front of the
// equal-weight point its binary search probes, so the route depends on the
// edge order in exactly this way.
struct TieCase {
    const char* name;
    int branches;  // middle points 1..branches, each joined to 0 (A) and to the last point (D)
    bool aFirst;   // the A-edges are listed before the D-edges
    int expectedMiddle;
};

TEST_F(WaypointsTest, TiesFollowEdgeOrderAndTheInsertionRule) {
    const TieCase cases[] = {
        // From D the middles enter the open list in order; with two, the second goes in front.
        {"two branches", 2, true, 2},
        // Three: each new one lands in front (the probe hits index 0).
        {"three branches", 3, true, 3},
        // Four: the probe of the fourth hits index 1, so the third is still first.
        {"four branches", 4, true, 3},
        // Five: [3 4 2 1] probed at 1 gives index 1 again: 3 5 4 2 1.
        {"five branches", 5, true, 3},
        // D-edges first does not change D's order of neighbours.
        {"four branches, D edges first", 4, false, 3},
    };
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vertex> v{{0, 0}};
        for (int i = 1; i <= c.branches; ++i) v.push_back({1, static_cast<float>(i)});
        v.push_back({2, 0});
        const int d = c.branches + 1;
        EdgeList aEdges, dEdges, edges;
        for (int i = 1; i <= c.branches; ++i) {
            aEdges.push_back({0, i});
            dEdges.push_back({i, d});
        }
        edges = c.aFirst ? aEdges : dEdges;
        edges.insert(edges.end(), (c.aFirst ? dEdges : aEdges).begin(), (c.aFirst ? dEdges : aEdges).end());
        if (waypoints) engine::GameObject::Destroy(waypoints->gameObject());
        engine.Step(1.0 / 60);
        waypoints = BuildGraph(v, edges);
        EXPECT_EQ(Path(0, d), (std::vector<int>{0, c.expectedMiddle, d}));
        // The same data always gives the same route.
        EXPECT_EQ(Path(0, d), (std::vector<int>{0, c.expectedMiddle, d}));
    }
}

TEST_F(WaypointsTest, EveryNeighbourOfTheFoundPointIsTriedInOrderBeforeStopping) {
    // From D (4): 2 and 3 are reached at weight 1; 3 goes in front, so 3 is
    // expanded first and meets A (0) through its neighbour list in order.
    waypoints =
        BuildGraph({{0, 0}, {5, 5}, {1, 0}, {1, 1}, {2, 0}}, {{2, 4}, {3, 4}, {3, 1}, {3, 0}, {2, 0}});
    EXPECT_EQ(Path(0, 4), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(P(1)->weight, 2);  // 3's earlier neighbour was reached before the stop
}

TEST_F(WaypointsTest, UnconnectedPartGivesAnEmptyPathAlsoAfterEarlierSearches) {
    // 0-1-2 and 3-4 are separate parts.
    waypoints = BuildGraph({{0, 0}, {1, 0}, {2, 0}, {5, 0}, {6, 0}}, {{0, 1}, {1, 2}, {3, 4}});
    EXPECT_TRUE(waypoints->GetPath(P(0), P(3), path));
    EXPECT_TRUE(path.empty());
    // Two searches leave 0 and 1 pointing at each other: the leftover chain loops.
    EXPECT_EQ(Path(0, 1), (std::vector<int>{0, 1}));
    EXPECT_EQ(Path(1, 0), (std::vector<int>{1, 0}));
    EXPECT_EQ(Path(0, 4), std::vector<int>{});
    EXPECT_EQ(Path(2, 3), std::vector<int>{});
    EXPECT_EQ(Path(4, 3), (std::vector<int>{4, 3}));
    EXPECT_EQ(Path(2, 0), (std::vector<int>{2, 1, 0}));
    // A missing end is no path at all.
    EXPECT_FALSE(waypoints->GetPath(nullptr, P(0), path));
    EXPECT_FALSE(waypoints->GetPath(P(0), nullptr, path));
}

TEST_F(WaypointsTest, FullSearchLeavesEntryCostSums) {
    waypoints = BuildGraph({{0, 0}, {1, 0, 0, "!"}, {2, 0}, {3, 0}, {9, 9}}, {{0, 1}, {1, 2}, {2, 3}});
    waypoints->MarkAllReachablePointFrom(P(0));
    std::vector<int> weights;
    for (const Point& p : waypoints->points) weights.push_back(p.weight);
    EXPECT_EQ(weights, (std::vector<int>{0, 1000, 1001, 1002, CWaypoints::kUnreached}));
}

TEST_F(WaypointsTest, NearPointIgnoresDepthAndPrefersTheEarlierOnTies) {
    waypoints = BuildGraph({{3, 0}, {0, 0, 5}, {0, 0, 0}, {1, 1}}, {});
    EXPECT_EQ(waypoints->GetNearPoint({0.1f, 0, 0})->point_number, 1);
    EXPECT_EQ(waypoints->GetNearPoint({0.9f, 0.8f, -4})->point_number, 3);
    EXPECT_EQ(waypoints->GetNearPoint({2.5f, 0, 0})->point_number, 0);
}

TEST_F(WaypointsTest, NearHomePointIsTheCheapestToReachOfItsGroup) {
    // 0 start; 1 a home behind an expensive point; 3 a home three cheap steps away;
    // 6 and 7 homes of another group in a separate part.
    waypoints = BuildGraph({{0, 0},
                            {1, 0, 0, "isHome_HERO"},
                            {0, 1},
                            {0, 3, 0, "isHome_HERO"},
                            {0.5f, 0, 0, "!"},
                            {0, 2},
                            {8, 0, 0, "isHome_WAITER"},
                            {9, 0, 0, "isHome_WAITER"}},
                           {{0, 4}, {4, 1}, {0, 2}, {2, 5}, {5, 3}, {6, 7}});
    EXPECT_EQ(waypoints->GetNearHomePoint(P(0), "isHome_HERO")->point_number, 3);
    EXPECT_EQ(waypoints->GetNearHomePoint(P(4), "isHome_HERO")->point_number, 1);
    // All unreachable: the first of the group.
    EXPECT_EQ(waypoints->GetNearHomePoint(P(0), "isHome_WAITER")->point_number, 6);
    EXPECT_EQ(waypoints->GetNearHomePoint(P(0), "isHome_BROTHER"), nullptr);
    EXPECT_EQ(waypoints->GetNearHomePoint(P(0), "isHome"), nullptr);
}

TEST_F(WaypointsTest, SplittingAndAddingLeaves) {
    waypoints = BuildGraph({{0, 0}, {2, 0}, {5, 5}}, {{0, 1}});
    EXPECT_EQ(waypoints->SpleetEdges(P(0), P(2), {1, 1, 0}), P(0));
    EXPECT_EQ(waypoints->points.size(), 3u);

    Point* mid = waypoints->SpleetEdges(P(0), P(1), {1, 0, 0});
    ASSERT_NE(mid, P(0));
    EXPECT_EQ(mid->point_number, 3);
    EXPECT_EQ(mid->position, (engine::Vec3{1, 0, 0}));
    EXPECT_EQ(Numbers(P(0)->neighbours), (std::vector<int>{3}));
    EXPECT_EQ(Numbers(P(1)->neighbours), (std::vector<int>{3}));
    EXPECT_EQ(Numbers(mid->neighbours), (std::vector<int>{0, 1}));
    EXPECT_EQ(Path(0, 1), (std::vector<int>{0, 3, 1}));

    Point* leaf = waypoints->AddLeaf(P(2), {6, 5, 0});
    EXPECT_EQ(leaf->point_number, 4);
    EXPECT_TRUE(leaf->property.empty());
    EXPECT_EQ(Numbers(P(2)->neighbours), (std::vector<int>{4}));
    EXPECT_EQ(Path(4, 2), (std::vector<int>{4, 2}));
}

TEST_F(WaypointsTest, RandomFreePointDrawsFromAllPointsWithTheGameSeed) {
    waypoints = BuildGraph({{0, 0}, {1, 0}, {2, 0}}, {});
    std::vector<int> seen(3, 0), first;
    for (int i = 0; i < 300; ++i) seen[static_cast<size_t>(waypoints->GetRandomFreePoint()->point_number)]++;
    for (int n : seen) EXPECT_GT(n, 60);
    engine::Random::InitState(42);
    for (int i = 0; i < 5; ++i) first.push_back(waypoints->GetRandomFreePoint()->point_number);
    engine::Random::InitState(42);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(waypoints->GetRandomFreePoint()->point_number, first[static_cast<size_t>(i)]);

    engine::GameObject::Destroy(waypoints->gameObject());
    engine.Step(1.0 / 60);
    EXPECT_EQ(BuildGraph({}, {})->GetRandomFreePoint(), nullptr);
}

TEST_F(WaypointsTest, DebugOverlayDrawsEveryEdgeOnceAndEveryPointByItsTag) {
    waypoints = BuildGraph({{0, 0}, {1, 0, 0, "!"}, {1, 1}}, {{0, 1}, {2, 1}});
    auto* overlay = waypoints->gameObject()->AddComponent<game::WaypointsOverlay>();
    engine::DrawList list;
    overlay->AddDrawing(list, engine::CameraView{{0, 0}, 100, 200, 200});
    ASSERT_EQ(list.commands().size(), 5u);
    // The expensive point sits at pixel (200, 100).
    const engine::DrawCommand& square = list.commands()[3];
    EXPECT_EQ(square.corners[0], (engine::Vec2{195, 95}));
    EXPECT_EQ(square.rgba, (engine::Color{0.9f, 0.2f, 0.2f, 1}).ToRGBA8());
    // The line from 1 up to 2, drawn once although both ends list it.
    EXPECT_EQ(list.commands()[1].corners[1], (engine::Vec2{201.5f, 0}));
}

// The graph as level data in a scene file.
struct WaypointsFileTest : ::testing::Test {
    thc_test::ScratchDir scratch{"waypoints"};
    const std::filesystem::path& dir = scratch.path();
    void Write(const std::string& scene, const std::string& graph) {
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / (scene + ".json"))
            << R"({"objects": [{"name": "Level", "position": [1, 0],
                   "components": [)"
            << graph << R"(, {"type": "CWaypoints"}]}]})";
    }
};

TEST_F(WaypointsFileTest, GraphReadsVerticesPropertiesAndEdgePairs) {
    Write("good", R"({"type": "Graph", "graphName": "hall",
                      "points": [{"point": [0, 0]}, {"point": [2, 0, 1], "property": "isPortal"}],
                      "edges": [[1, 0]]})");
    engine::EngineOptions o;
    o.assetsDir = dir;
    engine::Engine engine(o);
    ASSERT_TRUE(engine.LoadSceneNow("good")) << engine.lastLoadError();
    CWaypoints* w = CWaypoints::Instance;
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->points.size(), 2u);
    EXPECT_EQ(w->points[1].position, (engine::Vec3{3, 0, 1}));
    EXPECT_EQ(w->points[1].property, "isPortal");
    EXPECT_EQ(Numbers(w->points[0].neighbours), (std::vector<int>{1}));
}

TEST_F(WaypointsFileTest, MalformedEdgeRefusesTheFileNamingTheField) {
    const char* bad[] = {R"([0])", R"([0, "1"])", R"({"start": 0, "end": 1})", R"([0, 1.5])"};
    for (const char* edge : bad) {
        SCOPED_TRACE(edge);
        Write(
            "bad",
            std::string(R"({"type": "Graph", "points": [{"point": [0, 0]}, {"point": [1, 0]}], "edges": [)") +
                edge + "]}");
        engine::EngineOptions o;
        o.assetsDir = dir;
        engine::Engine engine(o);
        EXPECT_FALSE(engine.LoadSceneNow("bad"));
        EXPECT_NE(engine.lastLoadError().find("edges[0]"), std::string::npos) << engine.lastLoadError();
    }
}

}  // namespace
