#pragma once
// A behaviour on an animation state that picks the next animation by
// weight: on entering the state it sets the animator's integer
// "transitionIndex" to 1 + the index of the weight drawn.
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace game {

class RandomNextAnimation : public engine::StateMachineBehaviour {
    THC_STATE_BEHAVIOUR(RandomNextAnimation, engine::StateMachineBehaviour)
  public:
    std::vector<float> probabilities;
    // Running sums of the weights, built when the behaviour is made.
    std::vector<float> probabilitiesSum;
    int count = 0;

    void Awake() override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    // The transition index for a draw r in [0, total].
    int IndexFor(float r) const;

    static void Reflect(engine::TypeBuilder<RandomNextAnimation>& t) {
        t.Field("probabilities", &RandomNextAnimation::probabilities);
    }
};

}  // namespace game
