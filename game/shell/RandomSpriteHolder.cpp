/*
 * Puts one randomly drawn picture on the object's sprite renderer at start.
 */
#include "game/shell/RandomSpriteHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void RandomSpriteHolder::Start() {
    render = GetComponent<engine::SpriteRenderer>();
    // An empty list has no index to draw, so the renderer keeps its picture.
    if (!render || sprites.empty()) return;
    // Decoration only: drawn from the cosmetic generator.
    render->sprite =
        sprites[static_cast<size_t>(engine::Random::Cosmetic().Range(0, static_cast<int>(sprites.size())))];
}

}  // namespace game

THC_REGISTER_COMPONENT(game::RandomSpriteHolder)
