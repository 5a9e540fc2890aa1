/*
 * Starts a MoveCurves routine that carries this object to where the target stands when the call is
 * made; a null target starts nothing.
 */
#include "game/actors/TransformMoover.h"

#include "engine/core/Transform.h"
#include "game/actors/MoveCurves.h"

namespace game {

THC_REGISTER_COMPONENT(TransformMoover)

void TransformMoover::JumpTo(engine::GameObject* target) {
    if (target) StartRoutine(MoveCurves::Parabola(gameObject(), target->transform().position(), Speed));
}

void TransformMoover::MoveTo(engine::GameObject* target) {
    if (target) StartRoutine(MoveCurves::Line(gameObject(), target->transform().position(), Speed));
}

}  // namespace game
