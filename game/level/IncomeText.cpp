#include "game/level/IncomeText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr double kQueueGap = 0.5;
constexpr float kGrowSpeed = 3;
constexpr float kRiseHeight = 1;

// Inverse of a 2D affine map; the identity for a degenerate one.
engine::Vec2 InverseApply(const engine::Affine2& m, engine::Vec2 p) {
    const float det = m.a.x * m.b.y - m.b.x * m.a.y;
    if (det == 0) return p;
    const engine::Vec2 q = p - m.t;
    return {(q.x * m.b.y - m.b.x * q.y) / det, (m.a.x * q.y - q.x * m.a.y) / det};
}
}  // namespace

engine::Vec3 IncomeText::ParentPointFor(engine::Vec2 world) const {
    engine::GameObject* parent = gameObject()->parent();
    engine::Vec3 point{world.x, world.y, 0};
    auto* canvas = parent ? parent->GetComponentInParent<engine::Canvas>() : nullptr;
    auto* camera = engine::Camera::main();
    if (canvas && camera) {
        // Level world -> screen pixels -> canvas units -> the interface's world.
        const engine::Vec3 screen = camera->WorldToScreenPoint(point);
        int w = 0, h = 0;
        canvas->TargetSize(w, h);
        const engine::Vec2 onCanvas =
            InverseApply(canvas->CanvasToPixels(), {screen.x, static_cast<float>(h) - screen.y});
        point = canvas->transform().TransformPoint({onCanvas.x, onCanvas.y, 0});
    }
    if (!parent) return point;
    engine::Vec3 local = parent->transform().InverseTransformPoint(point);
    local.z = 0;  // the depth of the parent
    return local;
}

void IncomeText::SetLocal(engine::Vec3 local) {
    engine::Transform& t = transform();
    if (auto* rt = gameObject()->rectTransform()) {
        // The layout places the object from its anchored position: move that
        // by the same amount, starting from where the layout puts it now.
        auto* parentRect = gameObject()->parent() ? gameObject()->parent()->rectTransform() : nullptr;
        if (parentRect) rt->ApplyLayout(parentRect->size(), parentRect->pivot);
        const engine::Vec3 delta = local - t.localPosition();
        rt->anchoredPosition += delta.XY();
    }
    t.SetLocalPosition(local);
}

engine::Routine IncomeText::Show(std::string leftText, std::string mainText, bool isHart, engine::Vec2 pos) {
    SetLocal(transform().localPosition() + engine::Vec3{0, 10000, 0});
    if (pos.x < -50) {
        engine::GameObject::Destroy(gameObject());
        co_return;
    }
    auto [slot, added] = LastTimes.try_emplace({pos.x, pos.y}, 0.0);
    const double last = slot->second, now = engine::Time::time();
    if (last - now > 0) {
        slot->second = last + kQueueGap;
        co_await engine::Seconds(last - now);
    } else {
        slot->second = now + kQueueGap;
    }

    gameObject()->SetActive(true);
    auto texts = gameObject()->GetComponentsInChildren<engine::Text>(true);
    if (texts.size() > 0) texts[0]->text = mainText;
    if (texts.size() > 1) texts[1]->text = leftText;
    if (auto* heart = gameObject()->GetComponentInChildren<engine::Image>(true)) heart->SetEnabled(isHart);

    const engine::Vec3 start = ParentPointFor(pos);
    const engine::Vec3 end = ParentPointFor(pos + engine::Vec2{0, kRiseHeight});
    SetLocal({0, 0, 0});
    SetLocal(start);

    for (float scale = 0;;) {
        scale += kGrowSpeed * engine::Time::deltaTime();
        if (scale > 1) break;
        transform().SetLocalScale({scale, scale, 1});
        co_await engine::NextFrame();
    }
    for (float t = 0;;) {
        t += engine::Time::deltaTime();
        SetLocal(engine::Vec3::Lerp(start, end, std::clamp(t, 0.f, 1.f)));
        if (t > 1) break;
        co_await engine::NextFrame();
    }
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game

THC_REGISTER_COMPONENT(game::IncomeText)
