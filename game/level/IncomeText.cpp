/*
 * Shows an income text that grows at a world position, rises and then destroys its own object.
 * Show runs it all: it waits for its turn at that position, fills in the labels, turns start and
 * end into the parent's coordinates, has KeepPathInPlayArea shift both, and then animates. Each
 * move goes through SetLocal, so that layout and transform agree.
 */
#include "game/level/IncomeText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/level/visits/ClientPlaceOrder.h"

namespace game {

namespace {
constexpr double kQueueGap = 0.5;
constexpr float kGrowSpeed = 3;
constexpr float kRiseHeight = 1;

}  // namespace

engine::Vec3 IncomeText::ParentPointFor(engine::Vec2 world) const {
    engine::GameObject* parent = gameObject()->parent();
    if (!parent) return {world.x, world.y, 0};
    // The level is seen by the main camera and the interface is laid out on
    // its canvas: go through the screen point.
    engine::Camera* camera = engine::Camera::main();
    engine::Vec2 local;
    if (camera && parent->rectTransform()) {
        const engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
        if (engine::ui::ScreenPointToLocalPointInRectangle(*parent->rectTransform(), screen.XY(), local))
            return {local.x, local.y, 0};
    }
    // Without a camera, a parent rectangle or a converted screen point, the world point goes
    // through the parent's transform alone.
    const engine::Vec3 p = parent->transform().InverseTransformPoint({world.x, world.y, 0});
    return {p.x, p.y, 0};  // at the depth of the parent
}

void IncomeText::SetLocal(engine::Vec3 local) {
    engine::Transform& t = transform();
    if (auto* rt = gameObject()->rectTransform()) {
        // The layout places the object from its anchored position: move that
        // by the same amount, starting from where the layout puts it now.
        auto* parentRect = gameObject()->parent() ? gameObject()->parent()->rectTransform() : nullptr;
        // Must come before the delta is taken, which would otherwise start from an outdated
        // position. If the layout gives x = 100 and the target is 130, the anchored x grows by 30.
        if (parentRect) rt->ApplyLayout(parentRect->size(), parentRect->pivot());
        const engine::Vec3 delta = local - t.localPosition();
        rt->SetAnchoredPosition(rt->anchoredPosition() + delta.XY());
    }
    t.SetLocalPosition(local);
}

void IncomeText::KeepPathInPlayArea(engine::Vec3& start, engine::Vec3& end) {
    engine::RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    // The text is really moved to both ends to be measured, and is left at the unshifted start.
    SetLocal(end);
    const std::optional<engine::Rect> atEnd = ClientPlaceOrder::ScreenRectOf(*rt);
    SetLocal(start);
    const std::optional<engine::Rect> atStart = ClientPlaceOrder::ScreenRectOf(*rt);
    if (!atStart || !atEnd || atStart->width <= 0 || rt->rect().width <= 0) return;
    // The whole rise, from where the text starts to where it fades.
    const float left = std::min(atStart->x, atEnd->x), bottom = std::min(atStart->y, atEnd->y);
    const engine::Rect path{left, bottom, std::max(atStart->x, atEnd->x) + atStart->width - left,
                            std::max(atStart->y, atEnd->y) + atStart->height - bottom};
    const engine::Vec2 shift = ClientPlaceOrder::ShiftIntoPlayArea(path);
    // Parent units per screen pixel, from the text's own size on both.
    const engine::Vec2 units = shift * (rt->rect().width / atStart->width);
    start += engine::Vec3{units.x, units.y, 0};
    end += engine::Vec3{units.x, units.y, 0};
}

engine::Routine IncomeText::Show(std::string leftText, std::string mainText, bool isHart, engine::Vec2 pos) {
    SetLocal(transform().localPosition() + engine::Vec3{0, 10000, 0});
    if (pos.x < -50) {
        engine::GameObject::Destroy(gameObject());
        co_return;
    }
    auto [slot, added] = LastTimes.try_emplace({pos.x, pos.y}, 0.0);
    // The slot holds the time from which the next text may start there. If three texts reach the
    // same slot at time 10, they start at 10, 10.5 and 11. The slot is moved on before the wait,
    // so a text arriving meanwhile queues behind this one.
    const double last = slot->second, now = engine::Time::time();
    if (last - now > 0) {
        slot->second = last + kQueueGap;
        co_await engine::Seconds(last - now);
    } else {
        slot->second = now + kQueueGap;
    }

    gameObject()->SetActive(true);
    auto texts = gameObject()->GetComponentsInChildren<engine::Text>(true);
    // The order of the text children matters: the first found takes the main text, the second the
    // left one.
    if (texts.size() > 0) texts[0]->text = mainText;
    if (texts.size() > 1) texts[1]->text = leftText;
    if (auto* heart = gameObject()->GetComponentInChildren<engine::Image>(true)) heart->SetEnabled(isHart);

    engine::Vec3 start = ParentPointFor(pos);
    engine::Vec3 end = ParentPointFor(pos + engine::Vec2{0, kRiseHeight});
    SetLocal({0, 0, 0});
    KeepPathInPlayArea(start, end);
    SetLocal(start);

    for (float scale = 0;;) {
        scale += kGrowSpeed * engine::Time::deltaTime();
        if (scale > 1) break;
        transform().SetLocalScale({scale, scale, 1});
        co_await engine::NextFrame();
    }
    for (float t = 0;;) {
        t += engine::Time::deltaTime();
        // Placed before the test and with t clamped, so the last step lands exactly on end.
        SetLocal(engine::Vec3::Lerp(start, end, std::clamp(t, 0.f, 1.f)));
        if (t > 1) break;
        co_await engine::NextFrame();
    }
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game

THC_REGISTER_COMPONENT(game::IncomeText)
