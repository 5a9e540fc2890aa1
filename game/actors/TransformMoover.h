#pragma once
// Moves its own object to another object's position, by a hop or in a
// straight line; meant to be wired to events in a scene's data.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

class TransformMoover : public engine::Component {
    THC_COMPONENT(TransformMoover, engine::Component)
  public:
    // The hop's duration in seconds for JumpTo; units per second for MoveTo.
    float Speed = 5;

    void JumpTo(engine::GameObject* target);
    void MoveTo(engine::GameObject* target);

    static void Reflect(engine::TypeBuilder<TransformMoover>& t) {
        t.Field("Speed", &TransformMoover::Speed);
    }
};

}  // namespace game
