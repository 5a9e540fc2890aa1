/*
 * Builds waypoints without neighbours, and prints a point's number with the weight the last path
 * search left in it.
 */
#include "game/actors/Point.h"

#include <utility>

namespace game {

Point::Point(engine::Vec3 position_, int32_t number, std::string property_)
    : position(position_), point_number(number), property(std::move(property_)) {}

std::string Point::ToString() const {
    return std::to_string(point_number) + " w: " + std::to_string(weight);
}

}  // namespace game
