#pragma once
// Plays the objects test level by clicking, through the same input path as
// the player: for each client who waits for an item that is not on the tray,
// it works the item's recipe (a list of objects clicked in turn, a cooking
// object once its dish is ready), then clicks the client's place; places
// that want to pay are clicked too, and so are the chores (decorations and
// visitors' spots) whenever they hold a use. P switches it off and on in the
// window.
#include <vector>

#include "engine/core/Reflection.h"
#include "game/common/Resource.h"

namespace game {

class ClientPlace;

struct ObjectsTestRecipe {
    THC_STRUCT(ObjectsTestRecipe)
    Resource Product;
    std::vector<engine::Ref<engine::GameObject>> Clicks;
    static void Reflect(engine::TypeBuilder<ObjectsTestRecipe>& t) {
        t.Field("Product", &ObjectsTestRecipe::Product).Field("Clicks", &ObjectsTestRecipe::Clicks);
    }
};

class ObjectsTestPlayer : public engine::Component {
    THC_COMPONENT(ObjectsTestPlayer, engine::Component)
  public:
    bool AutoPlay = true;
    // Seconds between two looks at the level.
    float Step = 0.5f;
    std::vector<engine::Ref<ClientPlace>> Places;
    std::vector<ObjectsTestRecipe> Recipes;
    std::vector<engine::Ref<engine::GameObject>> Chores;

    static void Reflect(engine::TypeBuilder<ObjectsTestPlayer>& t) {
        t.Field("AutoPlay", &ObjectsTestPlayer::AutoPlay)
            .Field("Step", &ObjectsTestPlayer::Step)
            .Field("Places", &ObjectsTestPlayer::Places)
            .Field("Recipes", &ObjectsTestPlayer::Recipes)
            .Field("Chores", &ObjectsTestPlayer::Chores);
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine Play();
    engine::Routine Make(const ObjectsTestRecipe& recipe);
    // Clicks the middle of the object's click area on the screen.
    void ClickOn(engine::GameObject* obj);
    const ObjectsTestRecipe* RecipeFor(const Resource& res) const;
};

}  // namespace game
