#pragma once
// The level's waypoints: built once from the Graph beside this component, they
// answer path searches, nearest-waypoint queries and the named home points.
// There is one per level, reached through Instance.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/actors/Graph.h"
#include "game/actors/Point.h"

namespace game {

class CWaypoints : public engine::Component {
    THC_COMPONENT(CWaypoints, engine::Component)
  public:
    // The live waypoint component of the loaded level; reads none once it is destroyed.
    static inline engine::Ref<CWaypoints> Instance;

    // All waypoints; a waypoint's index is its point_number. Waypoints lie
    // side by side for the search and never move once made.
    std::deque<Point> points;
    engine::Ref<Graph> graph;
    // Home points by their whole tag ("isHome_HERO", ...), in level order.
    std::map<std::string, std::vector<Point*>> HomePoints;

    // The path from `from` to `to`, both ends included, in walking order, into
    // `path`. Returns false (and leaves `path` empty) when an end is missing;
    // an unreachable `to` gives true and an empty path.
    bool GetPath(Point* from, Point* to, std::vector<Point*>& path);
    // Nearest waypoint in x and y (depth is ignored); none without waypoints.
    Point* GetNearPoint(engine::Vec3 position);
    // The cheapest-to-reach point of the home group `property`, seen from startPoint.
    Point* GetNearHomePoint(Point* startPoint, const std::string& property);
    // Leaves every point's cheapest entry cost from startPoint in its weight;
    // unreachable points keep kUnreached.
    void MarkAllReachablePointFrom(Point* startPoint);
    // A waypoint drawn uniformly from the game's random source; none without waypoints.
    Point* GetRandomFreePoint();
    // Puts a new waypoint between a and b; returns a unchanged when they are not joined.
    Point* SpleetEdges(Point* a, Point* b, engine::Vec3 newPointPlace);
    // A new waypoint joined to a only.
    Point* AddLeaf(Point* a, engine::Vec3 newPointPlace);

    static constexpr int32_t kUnreached = 2147483647;

  protected:
    void Awake() override;

  private:
    void InitWaypointsList();
    void CalcNeighbours();
    // Best-first search from `from`; stops as soon as `to` is seen as a
    // neighbour, or runs through everything reachable when `to` is none.
    void ReadWay(Point* from, Point* to);
    // Ordered insertion into the open list list[head ... end); may move head
    // back by one.
    static void AddToList(std::vector<Point*>& list, size_t& head, Point* item);
    static int PointComparer(const Point* x, const Point* y) { return x->weight - y->weight; }

    // The open list, kept between searches so a search does not allocate it again.
    std::vector<Point*> open_;
};

}  // namespace game
