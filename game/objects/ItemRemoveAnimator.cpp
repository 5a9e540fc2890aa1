/*
 * Animate adds a sprite renderer and starts Fly, which looks that renderer up, moves and fades it
 * frame by frame and at last destroys the whole object, so the object should carry nothing that
 * has to outlive the flight.
 */
#include "game/objects/ItemRemoveAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

THC_REGISTER_COMPONENT(ItemRemoveAnimator)

void ItemRemoveAnimator::Animate(const Resource& sprite, engine::Vec2 position) {
    engine::Vec3 start{position.x, position.y, 0};
    transform().SetPosition(start);
    auto* renderer = gameObject()->AddComponent<engine::SpriteRenderer>();
    renderer->sortingLayerName = "UI";
    renderer->sortingOrder = 20;
    renderer->sprite = sprite;
    StartRoutine(Fly(start));
}

engine::Routine ItemRemoveAnimator::Fly(engine::Vec3 start) {
    const engine::Vec3 end = start + engine::Vec3(0.5f, 0.5f, 0);
    const engine::Color startColor{3, 3, 3, 3}, endColor{1, -1, -1, 0};
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    for (float t = 1;;) {
        // t falls from 1 to 0, and its cube is the share of the way still left: at t = 0.5, a
        // quarter of a second in, only 0.125 is left.
        transform().SetPosition(end + (start - end) * engine::Clamp01(t * t * t));
        renderer->color = engine::Color::Lerp(endColor, startColor, engine::Clamp01(t));
        co_await engine::NextFrame();
        t -= 2 * engine::Time::deltaTime();
        if (t <= 0) {
            engine::GameObject::Destroy(gameObject());
            co_return;
        }
    }
}

}  // namespace game
