#pragma once
// The game clock. Scaled time stops while the time scale is 0 (the shop, the
// in-level menu); real time always runs.
#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    float delta = 0, unscaledDelta = 0, scale = 1, fixedDelta = 0.02f;
    double time = 0, realTime = 0, fixedTime = 0;
    int64_t frame = 0;
    bool inFixed = false;
};
}  // namespace detail

class Time {
  public:
    static float deltaTime() { return s_.delta; }
    static float unscaledDeltaTime() { return s_.unscaledDelta; }
    static double time() { return s_.time; }
    static double unscaledTime() { return s_.realTime; }
    static double realtimeSinceStartup() { return s_.realTime; }
    static float timeScale() { return s_.scale; }
    static void SetTimeScale(float s) { s_.scale = s < 0 ? 0 : s; }
    static float fixedDeltaTime() { return s_.fixedDelta; }
    static void SetFixedDeltaTime(float d) { s_.fixedDelta = d; }
    static int64_t frameCount() { return s_.frame; }
    // Inside FixedUpdate, deltaTime reads the fixed step.
    static bool inFixedStep() { return s_.inFixed; }

  private:
    friend class Engine;
    using State = detail::TimeState;
    static inline State s_{};
};

}  // namespace engine
