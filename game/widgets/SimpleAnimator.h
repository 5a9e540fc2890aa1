#pragma once
// Plays an animation clip by hand: shows any frame of it, or plays it once
// at a chosen speed. At most one play runs at a time.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Reflection.h"

namespace game {

class SimpleAnimator : public engine::Component {
    THC_COMPONENT(SimpleAnimator, engine::Component)
  public:
    std::shared_ptr<engine::AnimationClip> Clip;

    // Takes the clip and makes sure the object has an animator.
    void Instance(std::shared_ptr<engine::AnimationClip> clip);
    // Shows the clip's frame at progress seconds.
    void SetAnimationProgress(float progress);
    // Stops a play still running and plays the clip once from its start.
    void PlayOnce(float speed);
    bool isPlaying() const { return play_.running(); }

    static void Reflect(engine::TypeBuilder<SimpleAnimator>& t) { t.Field("Clip", &SimpleAnimator::Clip); }

  private:
    engine::Routine Play(float speed);
    engine::RoutineHandle play_;
};

}  // namespace game
