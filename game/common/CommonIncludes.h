#pragma once
// Small services several parts of the game share: the depth factor of the
// level plane, a delayed call and a timed interpolation.
#include <functional>

#include "engine/core/Routine.h"

namespace game {

class CommonIncludes {
  public:
    // A figure at plane position (x, y) lies at depth z + y * PlaneAngle:
    // higher on the plane is farther from the camera.
    static constexpr float PlaneAngle = 1.3916471f;
};

// Waits waitSecond seconds of game time (a paused game does not advance it)
// and calls proc once. A wait of half the largest float or more never calls.
engine::Routine DoAfterSeconds(float waitSecond, std::function<void()> proc);

// Calls func with startValue at once, then every frame with the value moved
// toward endValue by the real time passed over forTime, and last exactly once
// with endValue. Runs on real time, so it goes on while the game is paused.
engine::Routine UniversalTimeLerp(float startValue, float endValue, float forTime,
                                  std::function<void(float)> func);

}  // namespace game
