#pragma once
// The level's waypoints as the game builds them when the level starts: the
// vertices of the Graph beside the level's CWaypoints, placed by the graph
// object, joined by the edges that name existing vertices. Checks ask it
// which waypoint the game would take for a position and how many steps
// apart two waypoints are.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/validation/DataFile.h"

namespace game::validation {

class WaypointModel {
  public:
    // None when the file has no CWaypoints with a Graph beside it.
    static std::optional<WaypointModel> Of(const DataFile& file);

    // Farther out than this from the level's origin, in x or y, a position
    // is damaged data: no level is that large, and distances to it are not
    // even finite.
    static constexpr float kFarthest = 100000;
    static bool InRange(engine::Vec3 position);

    // The waypoint the game takes for a position: nearest in x and y, the
    // earlier one on a tie; -1 without waypoints or for a position out of range.
    int Nearest(engine::Vec3 position) const;
    int NearestTo(const engine::GameObject& object) const { return Nearest(object.transform().position()); }
    const std::vector<int>& Neighbours(int point) const { return neighbours_[static_cast<size_t>(point)]; }
    // Edges walked from `start` to every waypoint; -1 where it cannot be reached.
    std::vector<int> StepsFrom(int start) const;
    bool empty() const { return positions_.empty(); }
    // The object whose Graph this is.
    const engine::GameObject& object() const { return *object_; }

  private:
    const engine::GameObject* object_ = nullptr;
    std::vector<engine::Vec3> positions_;
    std::vector<std::vector<int>> neighbours_;
};

}  // namespace game::validation
