/*
 * Drives the level with one endless routine, Play, which looks at the chores and then at the
 * occupied places in list order. An ordered item that is out of stock and has a recipe sends it
 * into Make, and the round starts afresh afterwards. Clicks go out through ClickOn as injected
 * screen positions, so the objects need a main camera to be reached.
 */
#include "game/level/ObjectsTestPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Collider2D.h"
#include "game/level/visits/ClientPlace.h"
#include "game/objects/Inventory.h"
#include "game/objects/ProcessTimer.h"
#include "game/objects/UseCounter.h"

namespace game {

THC_REGISTER_COMPONENT(ObjectsTestPlayer)

void ObjectsTestPlayer::Start() {
    StartRoutine(Play());
}

void ObjectsTestPlayer::Update() {
    if (engine::Input::GetKeyDown(engine::Key::P)) AutoPlay = !AutoPlay;
}

void ObjectsTestPlayer::ClickOn(engine::GameObject* obj) {
    engine::Camera* camera = engine::Camera::main();
    if (!obj || !camera) return;
    engine::Vec3 at = obj->transform().position();
    if (auto* area = obj->GetComponent<engine::Collider2D>()) at += engine::Vec3(area->offset, 0);
    engine::Vec3 screen = camera->WorldToScreenPoint(at);
    engine::Input::InjectClick({screen.x, screen.y});
}

const ObjectsTestRecipe* ObjectsTestPlayer::RecipeFor(const Resource& res) const {
    // The first match wins when two recipes share a product. The answer points into Recipes, so
    // that list must not change while Make is still working from it.
    for (const auto& r : Recipes)
        if (r.Product == res) return &r;
    return nullptr;
}

// Awaited only, by itself, with a recipe of this player's own list.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
engine::Routine ObjectsTestPlayer::Make(const ObjectsTestRecipe& recipe) {
    for (const auto& obj : recipe.Clicks) {
        if (!obj) continue;
        // A cooking object is clicked once its dish is ready.
        if (auto* timer = obj->GetComponent<ProcessTimer>())
            co_await engine::Until([timer] { return timer->State == ProcessTimerState::STEADY; });
        ClickOn(obj);
        co_await engine::Seconds(Step);
    }
    const Resource product = recipe.Product;
    float waited = 0;
    // Gives up after 20 counted seconds, so a dish that never comes cannot hold up the round: with
    // Step at 0.5 that is 40 waits.
    while (Inventory::GetResourceCount(product) == 0 && waited < 20) {
        co_await engine::Seconds(Step);
        waited += Step;
    }
}

engine::Routine ObjectsTestPlayer::Play() {
    for (;;) {
        co_await engine::Seconds(Step);
        // AutoPlay is read here only, after the wait, so a recipe already begun is finished even
        // if P is pressed meanwhile.
        if (!AutoPlay) continue;
        for (const auto& chore : Chores)
            if (UseCounter* c = chore ? chore->GetComponent<UseCounter>() : nullptr; c && c->UseCount() > 0) {
                ClickOn(chore);
                co_await engine::Seconds(Step);
            }
        for (const auto& placeRef : Places) {
            ClientPlace* place = placeRef;
            if (!place || place->IsFree()) continue;
            // An item without a recipe leaves this null and the place is clicked anyway. For two
            // coffees with one in stock, the click comes first; the second is made in a later
            // round.
            const ObjectsTestRecipe* missing = nullptr;
            if (place->NeedRes)
                for (const Resource& item : *place->NeedRes)
                    if (item && Inventory::GetResourceCount(item) == 0 && (missing = RecipeFor(item))) break;
            if (missing) {
                co_await Make(*missing);
                break;  // look again: the level has moved on meanwhile
            }
            ClickOn(place->gameObject());
            co_await engine::Seconds(Step);
        }
    }
}

}  // namespace game
