/*
 * Draws a weighted random index: Awake turns the weights into running sums, and entering the state
 * draws a number up to their total and hands the index found to the animator.
 */
#include "game/shell/RandomNextAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game {

void RandomNextAnimation::Awake() {
    count = static_cast<int>(probabilities.size());
    probabilitiesSum.assign(probabilities.size(), 0.f);
    for (int i = 0; i < count; ++i)
        probabilitiesSum[static_cast<size_t>(i)] =
            probabilities[static_cast<size_t>(i)] +
            (i > 0 ? probabilitiesSum[static_cast<size_t>(i - 1)] : 0.f);
}

// Weights 1 and 3 give the sums 1 and 4, so 0.5 returns 1 and 2.5 returns 2.
int RandomNextAnimation::IndexFor(float r) const {
    for (int i = 0; i < count; ++i)
        if (r < probabilitiesSum[static_cast<size_t>(i)]) return i + 1;
    // A draw equal to the total lies below no sum.
    return 1;
}

void RandomNextAnimation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (count == 0) return;
    // A look of the figures, not a rule of the game: the cosmetic generator.
    const float r = engine::Random::Cosmetic().Range(0.f, probabilitiesSum[static_cast<size_t>(count - 1)]);
    animator.SetInteger("transitionIndex", IndexFor(r));
}

}  // namespace game

THC_REGISTER_STATE_BEHAVIOUR(game::RandomNextAnimation)
