// Walking figures: roads, timing over corners, holds and pauses, portals,
// the rules for a new walk that starts mid-segment, and wandering.
#include <gtest/gtest.h>

#include <cmath>

#include "WaypointsFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/actors/People.h"

using namespace actors_test;
using game::CommonIncludes;
using game::CWaypoints;
using game::People;
using game::Point;

namespace {

class TestFigure : public People {
    THC_COMPONENT(TestFigure, People)
  public:
    int arrivals = 0;
    std::vector<std::string> roadProperties;
    void Arrived() override { ++arrivals; }
    void SetRoadProperty(const std::string& p) override { roadProperties.push_back(p); }

  protected:
    void Start() override { StartPeople(); }
};
THC_REGISTER_COMPONENT(TestFigure)

// 1/64 s is exact in binary, so frame counts below are exact too.
constexpr double kStep = 1.0 / 64;
constexpr float kEps = 1e-4f;

struct WalkTest : ::testing::Test {
    engine::Engine engine;
    CWaypoints* waypoints = nullptr;
    TestFigure* figure = nullptr;

    Point* P(int i) const { return &waypoints->points[static_cast<size_t>(i)]; }
    // The graph, and a figure placed near vertex `start` that has had its first frame.
    void Make(const std::vector<Vertex>& vertices, const EdgeList& edges, int start) {
        waypoints = BuildGraph(vertices, edges);
        auto* go = engine::GameObject::Create("Figure");
        go->transform().SetPosition(P(start)->position + engine::Vec3{0.1f, 0.05f, 0});
        engine::GameObject::Create("image", go);
        figure = go->AddComponent<TestFigure>();
        engine.Step(kStep);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kStep);
    }
    // Frames stepped until the next arrival (limit when none comes).
    int FramesUntilArrival(int limit = 2000) {
        const int before = figure->arrivals;
        int n = 0;
        while (figure->arrivals == before && n < limit) {
            engine.Step(kStep);
            ++n;
        }
        return n;
    }
    engine::Vec3 Pos() const { return figure->transform().position(); }
    // Walking starts on the frame after the call; a walk of `seconds` arrives
    // in the frame in which that much time has been walked.
    static int FramesFor(double seconds) { return 1 + static_cast<int>(std::ceil(seconds / kStep - 1e-3)); }
};

// A line of points 0..n-1 at x = 0, 1, 2, ...
std::vector<Vertex> Line(int n) {
    std::vector<Vertex> v;
    for (int i = 0; i < n; ++i) v.push_back({static_cast<float>(i), 0});
    return v;
}
EdgeList Chain(int n) {
    EdgeList e;
    for (int i = 0; i + 1 < n; ++i) e.push_back({i, i + 1});
    return e;
}

TEST_F(WalkTest, StartsOnTheNearestWaypointWithDepthFromItsHeight) {
    Make({{0, 0}, {3, 2, 0.5f}}, {{0, 1}}, 1);
    EXPECT_EQ(figure->homePoint, P(1));
    EXPECT_EQ(figure->lastRoadPoint(), P(1));
    EXPECT_EQ(figure->nextRoadPoint, P(1));
    EXPECT_TRUE(figure->isArrived);
    EXPECT_FALSE(figure->isMoving);
    EXPECT_NEAR(Pos().x, 3, kEps);
    EXPECT_NEAR(Pos().y, 2, kEps);
    EXPECT_NEAR(Pos().z, 0.5f + 2 * CommonIncludes::PlaneAngle, kEps);
}

TEST_F(WalkTest, WalksThePathSegmentBySegmentAndArrivesOnce) {
    Make(Line(3), Chain(3), 0);
    figure->MoveTo(P(2));
    EXPECT_TRUE(figure->isMoving);
    Frames(1 + 8);  // half a unit at 4 per second
    EXPECT_EQ(figure->lastRoadPoint(), P(0));
    EXPECT_EQ(figure->nextRoadPoint, P(1));
    EXPECT_FALSE(figure->isArrived);
    Frames(8);  // on B, and in the same frame heading for C
    EXPECT_NEAR(Pos().x, 1, kEps);
    EXPECT_EQ(figure->lastRoadPoint(), P(1));
    EXPECT_EQ(figure->nextRoadPoint, P(2));
    EXPECT_EQ(FramesUntilArrival(), 16);
    EXPECT_EQ(figure->arrivals, 1);
    EXPECT_EQ(figure->lastRoadPoint(), P(2));
    EXPECT_EQ(figure->nextRoadPoint, P(2));
    EXPECT_TRUE(figure->isArrived);
    EXPECT_FALSE(figure->isMoving);
    EXPECT_NEAR(Pos().x, 2, kEps);
    Frames(30);
    EXPECT_EQ(figure->arrivals, 1);
}

struct SegmentCase {
    const char* name;
    Vertex to;
    float speed, multiplier;
    double seconds;
};

TEST_F(WalkTest, SegmentTimeIsItsLengthWithDepthOverSpeed) {
    const float vertical = 2 * std::sqrt(1 + CommonIncludes::PlaneAngle * CommonIncludes::PlaneAngle);
    const SegmentCase cases[] = {
        {"horizontal 2 at 4", {2, 0}, 4, 1, 0.5},
        {"vertical 2 at 4", {0, 2}, 4, 1, vertical / 4.0},  // about 0.857 s
        {"down 2 at 4", {0, -2}, 4, 1, vertical / 4.0},
        {"horizontal 2 at 2 x 0.5", {2, 0}, 2, 0.5f, 2.0},
        {"depth alone costs nothing", {0, 0, 3}, 4, 1, 0.0},
    };
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (figure) engine::GameObject::Destroy(figure->gameObject());
        if (waypoints) engine::GameObject::Destroy(waypoints->gameObject());
        engine.Step(kStep);
        Make({{0, 0}, c.to}, {{0, 1}}, 0);
        figure->Speed(c.speed);
        figure->speedMultyply = c.multiplier;
        figure->MoveTo(P(1));
        const int frames = FramesUntilArrival();
        EXPECT_EQ(frames, c.seconds == 0 ? 1 : FramesFor(c.seconds));
        // A step of no plane length is skipped without moving the figure.
        const engine::Vec3 end = People::OnPlane(P(c.seconds == 0 ? 0 : 1)->position);
        EXPECT_NEAR(Pos().y, end.y, kEps);
        EXPECT_NEAR(Pos().z, end.z, kEps);
    }
}

TEST_F(WalkTest, LeftoverFrameTimeIsSpentOnTheNextSegment) {
    // Segments of 0.3, 0.4, 0.8, 0.1, 1.0 along x; at 4 per second with 1/60 s
    // frames a frame covers 1/15 unit, so most corners fall inside a frame and
    // the 0.1 segment is crossed within a single one.
    Make({{0, 0}, {0.3f, 0}, {0.7f, 0}, {1.5f, 0}, {1.6f, 0}, {2.6f, 0}}, Chain(6), 0);
    figure->MoveTo(P(5));
    engine.Step(1.0 / 60);
    for (int frame = 1; frame <= 40; ++frame) {
        engine.Step(1.0 / 60);
        const float expected = std::min(2.6f, 4.0f * static_cast<float>(frame) / 60.0f);
        ASSERT_NEAR(Pos().x, expected, kEps) << "frame " << frame;
        ASSERT_EQ(figure->arrivals, expected >= 2.6f - kEps ? 1 : 0) << "frame " << frame;
    }
}

TEST_F(WalkTest, RoadTimeOverVerticalCornersEqualsLengthOverSpeed) {
    Make({{0, 0}, {0, 0.7f}, {0.5f, 0.7f}, {0.5f, 1.9f}, {2, 1.9f}}, Chain(5), 0);
    const float k = std::sqrt(1 + CommonIncludes::PlaneAngle * CommonIncludes::PlaneAngle);
    const double length = 0.7 * k + 0.5 + 1.2 * k + 1.5;
    figure->MoveTo(P(4));
    EXPECT_EQ(FramesUntilArrival(), FramesFor(length / 4));
}

TEST_F(WalkTest, PauseAndHoldStopTheFigureAndTheWalkGoesOnAfterwards) {
    Make(Line(3), Chain(3), 0);
    figure->MoveTo(P(2));
    Frames(1 + 8);
    EXPECT_NEAR(Pos().x, 0.5f, kEps);

    engine::Time::SetTimeScale(0);
    Frames(50);
    EXPECT_NEAR(Pos().x, 0.5f, kEps);
    engine::Time::SetTimeScale(1);

    figure->ForceStop(true);
    Frames(50);
    EXPECT_NEAR(Pos().x, 0.5f, kEps);
    EXPECT_TRUE(figure->isForceStop);
    figure->ForceStop(false);
    Frames(8);
    EXPECT_NEAR(Pos().x, 1.0f, kEps);
    EXPECT_EQ(FramesUntilArrival(), 16);
}

TEST_F(WalkTest, MoveNearToStopsOnTheWaypointBeforeTheTarget) {
    Make(Line(3), Chain(3), 0);
    figure->MoveNearTo(P(1));  // one away: arrives at once, no walk
    EXPECT_EQ(figure->arrivals, 1);
    EXPECT_FALSE(figure->isMoving);
    Frames(20);
    EXPECT_NEAR(Pos().x, 0, kEps);

    figure->MoveNearTo(P(2));  // two away: one segment
    EXPECT_EQ(FramesUntilArrival(), FramesFor(0.25));
    EXPECT_EQ(figure->arrivals, 2);
    EXPECT_EQ(figure->lastRoadPoint(), P(1));
    EXPECT_NEAR(Pos().x, 1, kEps);
}

TEST_F(WalkTest, TargetAtTheStartArrivesAtOnceAndUnreachableDoesNothing) {
    Make({{0, 0}, {1, 0}, {5, 0}}, {{0, 1}}, 0);
    figure->MoveTo(P(0));
    EXPECT_EQ(figure->arrivals, 1);
    EXPECT_FALSE(figure->isMoving);

    figure->MoveTo(P(2));
    figure->MoveNearTo(P(2));
    figure->MoveTo(nullptr);
    Frames(100);
    EXPECT_EQ(figure->arrivals, 1);
    EXPECT_FALSE(figure->isMoving);
    EXPECT_TRUE(figure->road.empty());
    EXPECT_NEAR(Pos().x, 0, kEps);
}

TEST_F(WalkTest, WalkingAwayFromAPortalJumpsWithinTheFrameUntilAnotherTagIsLeft) {
    // 0 is a portal; jumps carry on until the figure walks away from the door at 2.
    Make({{0, 0, 0, "isPortal"}, {5, 0}, {5, 3, 0, "door"}, {6, 3}}, Chain(4), 0);
    figure->MoveTo(P(3));
    Frames(1);
    EXPECT_NEAR(Pos().x, 5, kEps);
    EXPECT_NEAR(Pos().y, 3, kEps);
    EXPECT_EQ(figure->nextRoadPoint, P(3));
    EXPECT_EQ(figure->roadProperties, (std::vector<std::string>{"isPortal", "door"}));
    EXPECT_EQ(figure->activRoadProperty, "door");
    EXPECT_EQ(FramesUntilArrival(), 16);
}

// A figure between A (1) and B (2), heading for B, is sent to D (0); the path
// from B runs back through A.
struct TurnCase {
    const char* name;
    const char* tagA;
    const char* tagB;
    bool turnsBack;
};

TEST_F(WalkTest, NewWalkMidSegmentFinishesTheStepOrTurnsBackByTheTags) {
    const TurnCase cases[] = {
        {"untagged: the step to B is finished first", "", "", false},
        {"B tagged: turns straight back to A", "", "door", true},
        {"A tagged: walks on to B first", "door", "", false},
        {"both tagged: the waypoint left wins, walks on to B", "door", "door", false},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (figure) engine::GameObject::Destroy(figure->gameObject());
        if (waypoints) engine::GameObject::Destroy(waypoints->gameObject());
        engine.Step(kStep);
        Make({{0, 0}, {1, 0, 0, c.tagA}, {2, 0, 0, c.tagB}, {3, 0}}, Chain(4), 1);
        figure->MoveTo(P(3));
        Frames(1 + 8);
        ASSERT_NEAR(Pos().x, 1.5f, kEps);
        figure->MoveTo(P(0));
        Frames(2);  // the new walk takes its first target, then moves
        if (c.turnsBack)
            EXPECT_LT(Pos().x, 1.5f);
        else
            EXPECT_GT(Pos().x, 1.5f);
        const double walked = c.turnsBack ? 0.5 + 1 : 0.5 + 2;
        EXPECT_EQ(2 + FramesUntilArrival(), FramesFor(walked / 4));
        EXPECT_EQ(figure->lastRoadPoint(), P(0));
        EXPECT_NEAR(Pos().x, 0, kEps);
    }
}

TEST_F(WalkTest, NewWalkAlongTheSameWayCarriesOnToTheWaypointAhead) {
    Make(Line(4), Chain(4), 0);
    figure->MoveTo(P(2));
    Frames(1 + 6);
    figure->MoveTo(P(3));  // plans from 1, the waypoint ahead
    EXPECT_EQ(figure->road.front(), P(1));
    Frames(1);  // the replaced walk stops; the new one waits its first frame
    EXPECT_NEAR(Pos().x, 6 / 16.0f, kEps);
    EXPECT_EQ(FramesUntilArrival(), FramesFor((3 - 6 / 16.0) / 4) - 1);
    EXPECT_EQ(figure->arrivals, 1);
}

TEST_F(WalkTest, OffsetEndsBesideTheLastWaypointTurnedTowardTheTarget) {
    Make(Line(2), Chain(2), 0);
    // Target straight up from point 1: offset.y runs up, offset.x a quarter turn
    // counter-clockwise from up, that is to the left.
    figure->MoveTo(P(1), {0.5f, 0.25f}, {1, 4, 0});
    EXPECT_NEAR(figure->finalPointOffset.x, -0.5f, kEps);
    EXPECT_NEAR(figure->finalPointOffset.y, 0.25f, kEps);
    FramesUntilArrival();
    EXPECT_NEAR(Pos().x, 0.5f, kEps);
    EXPECT_NEAR(Pos().y, 0.25f, kEps);
    EXPECT_NEAR(Pos().z, 0.25f * CommonIncludes::PlaneAngle, kEps);

    figure->MoveTo(P(0));  // a plain walk clears the offset
    FramesUntilArrival();
    EXPECT_NEAR(Pos().x, 0, kEps);
    EXPECT_NEAR(Pos().y, 0, kEps);
}

TEST_F(WalkTest, WanderingStaysOnTheGraphFollowsTheSeedAndNeverHangs) {
    // A portal in the middle: once walked away from, every step is a jump, one per frame.
    auto positions = [&](uint64_t seed) {
        if (figure) engine::GameObject::Destroy(figure->gameObject());
        if (waypoints) engine::GameObject::Destroy(waypoints->gameObject());
        engine.Step(kStep);
        engine::Random::InitState(seed);
        Make({{0, 0}, {1, 0, 0, "isPortal"}, {2, 0}, {1, 1}}, {{0, 1}, {1, 2}, {1, 3}, {2, 3}}, 0);
        figure->RandomMove();
        std::vector<int> visited;
        for (int i = 0; i < 300; ++i) {
            engine.Step(kStep);
            Point* last = figure->lastRoadPoint();
            Point* next = figure->nextRoadPoint;
            EXPECT_TRUE(last == next || std::count(last->neighbours.begin(), last->neighbours.end(), next));
            visited.push_back(next->point_number);
        }
        EXPECT_EQ(figure->arrivals, 0);
        EXPECT_TRUE(figure->isRandomMove);
        return visited;
    };
    const auto first = positions(7);
    EXPECT_EQ(positions(7), first);
    EXPECT_NE(positions(8), first);

    // A lone waypoint ends the wandering where it is.
    engine::GameObject::Destroy(figure->gameObject());
    engine::GameObject::Destroy(waypoints->gameObject());
    engine.Step(kStep);
    Make({{0, 0}}, {}, 0);
    figure->RandomMove();
    Frames(3);
    EXPECT_FALSE(figure->lastMove.running());
}

TEST_F(WalkTest, OnlyOneWalkRoutineRunsAndItCanBeStopped) {
    Make(Line(3), Chain(3), 0);
    figure->MoveTo(P(2));
    engine::RoutineHandle first = figure->lastMove;
    figure->MoveTo(P(2));
    EXPECT_FALSE(first.running());
    EXPECT_TRUE(figure->lastMove.running());
    Frames(5);
    figure->StopMoveRoutine();
    const float x = Pos().x;
    Frames(20);
    EXPECT_EQ(Pos().x, x);
    EXPECT_EQ(figure->arrivals, 0);
}

}  // namespace
