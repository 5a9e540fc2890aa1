#pragma once
// Two moves of any object that are not walks on the graph: a parabolic hop
// and a straight line. Each returns a routine that the caller runs on its own
// object.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class MoveCurves {
  public:
    // A hop to endPosition taking `time` seconds; its peak, halfway, lies a
    // quarter of the distance above the straight line, up the screen and
    // toward the viewer.
    static engine::Routine Parabola(engine::Ref<engine::GameObject> obj, engine::Vec3 endPosition,
                                    float time);
    // A straight move to endPosition at `speed` units per second; it never
    // passes the end.
    static engine::Routine Line(engine::Ref<engine::GameObject> obj, engine::Vec3 endPosition, float speed);
};

}  // namespace game
