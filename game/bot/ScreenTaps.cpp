/*
 * Turns an object into a screen point and injects a click there. A world object is probed at up to
 * nine points of its collider, and the first one where the raycast meets the object is clicked. An
 * interface object gets its rectangle's centre, with no check of what covers it.
 */
#include "game/bot/ScreenTaps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRaycast.h"

namespace game::ScreenTaps {

namespace {

// Climbs from the hit through its parents, so a hit on a child counts as the object; a null hit
// gives false.
bool IsOrBelow(const engine::GameObject* hit, const engine::GameObject& obj) {
    for (; hit; hit = hit->parent())
        if (hit == &obj) return true;
    return false;
}

}  // namespace

bool TapWorld(const engine::GameObject& obj) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vec3 position = obj.transform().position();
    auto* area = obj.GetComponent<engine::Collider2D>();
    const engine::Vec2 centre = area ? area->offset : engine::Vec2{};
    const auto* box = dynamic_cast<const engine::BoxCollider2D*>(area);
    // Three tenths of the size keeps the probes inside the box: a width of 2 is tried at 0, -0.6
    // and 0.6 from the centre. Without a box all nine points coincide.
    const engine::Vec2 reach = box ? box->size * 0.3f : engine::Vec2{};
    // The middle first; where the interface or another object covers it, a
    // point further out, as a player would aim past a bubble or a sign.
    for (float fy : {0.f, 1.f, -1.f})
        for (float fx : {0.f, -1.f, 1.f}) {
            const engine::Vec3 at =
                position + engine::Vec3(centre.x + fx * reach.x, centre.y + fy * reach.y, 0);
            const engine::Vec3 screen = camera->WorldToScreenPoint(at);
            const engine::Vec2 point{screen.x, screen.y};
            // Without a collider there is nothing to compare a hit with, so the first point is
            // clicked unchecked.
            if (area && !IsOrBelow(engine::ui::Raycast(point).object, obj)) continue;
            engine::Input::InjectClick(point);
            return true;
        }
    return false;
}

bool TapInterface(const engine::GameObject& obj) {
    const engine::RectTransform* rect = obj.rectTransform();
    engine::Vec2 screen;
    if (!rect || !engine::ui::LocalPointToScreenPoint(*rect, rect->rect().Center(), screen)) return false;
    engine::Input::InjectClick(screen);
    return true;
}

}  // namespace game::ScreenTaps
