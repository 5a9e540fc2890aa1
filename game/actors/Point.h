#pragma once
// One run-time waypoint of the level's graph. The path search keeps its
// working data (weight and predecessor) in the waypoints themselves, so each
// search overwrites what the previous one left.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class Point {
  public:
    Point(engine::Vec3 position, int32_t number, std::string property);

    // Adjacent waypoints in the order the edges were read.
    std::vector<Point*> neighbours;
    // World position.
    engine::Vec3 position;
    // The vertex number it was made from, or its place in the list when added later.
    int32_t point_number;
    int32_t weight = 0;
    // What entering this point costs, set by each search from the tag.
    int32_t entryCost = 1;
    Point* search_parent = nullptr;
    // The designer's tag; empty when untagged.
    std::string property;
    // The level's interactable objects will be listed here once they exist.

    // "<number> w: <weight>"
    std::string ToString() const;
};

}  // namespace game
