#pragma once
// Shows one of several pictures, picked at random when the object starts.
#include <memory>
#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace game {

class RandomSpriteHolder : public engine::Component {
    THC_COMPONENT(RandomSpriteHolder, engine::Component)
  public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<engine::SpriteRenderer> render;

    static void Reflect(engine::TypeBuilder<RandomSpriteHolder>& t) {
        t.Field("sprites", &RandomSpriteHolder::sprites);
    }

  protected:
    void Start() override;
};

}  // namespace game
