#include "game/common/CommonIncludes.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

namespace {
// The single-precision value with bits 0x7EFFFFFF: waits this long never end.
constexpr float kNeverWait = 1.7014117e38f;
}  // namespace

engine::Routine DoAfterSeconds(float waitSecond, std::function<void()> proc) {
    if (waitSecond >= kNeverWait) co_return;
    co_await engine::Seconds(waitSecond);
    if (proc) proc();
}

engine::Routine UniversalTimeLerp(float startValue, float endValue, float forTime,
                                  std::function<void(float)> func) {
    float t = 0;
    func(startValue);
    co_await engine::NextFrame();
    for (;;) {
        // A duration of 0 or less ends on the first step.
        t += forTime > 0 ? engine::Time::unscaledDeltaTime() / forTime : 1.f;
        if (t >= 1) {
            func(endValue);
            co_return;
        }
        func(startValue + std::clamp(t, 0.f, 1.f) * (endValue - startValue));
        co_await engine::NextFrame();
    }
}

}  // namespace game
