#include "game/actors/MoveCurves.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
// Up the screen and toward the viewer, as a unit direction.
constexpr engine::Vec3 kHopDirection{0, 0.8120834f, -0.5835414f};
}  // namespace

engine::Routine MoveCurves::Parabola(engine::Ref<engine::GameObject> obj, engine::Vec3 endPosition,
                                     float time) {
    if (!obj) co_return;
    const engine::Vec3 start = obj->transform().position();
    const engine::Vec3 way = endPosition - start;
    const engine::Vec3 hop = kHopDirection * way.Length();
    float t = 0;
    obj->transform().SetPosition(start);
    co_await engine::NextFrame();
    while (obj) {
        // A hop of no duration lands at once.
        t += time > 0 ? engine::Time::deltaTime() / time : 1;
        if (t >= 1) {
            obj->transform().SetPosition(start + way);
            co_return;
        }
        obj->transform().SetPosition(start + way * t + hop * (0.25f - (t - 0.5f) * (t - 0.5f)));
        co_await engine::NextFrame();
    }
}

engine::Routine MoveCurves::Line(engine::Ref<engine::GameObject> obj, engine::Vec3 endPosition, float speed) {
    if (!obj) co_return;
    const engine::Vec3 start = obj->transform().position();
    const engine::Vec3 way = endPosition - start;
    const float fullTime = way.Length() / speed;
    float t = 0;
    while (obj) {
        // No distance (or a negative speed) is an arrival at once.
        t += fullTime > 0 ? engine::Time::deltaTime() / fullTime : 1;
        if (t >= 1) {
            obj->transform().SetPosition(start + way);
            co_return;
        }
        obj->transform().SetPosition(start + way * t);
        co_await engine::NextFrame();
    }
}

}  // namespace game
