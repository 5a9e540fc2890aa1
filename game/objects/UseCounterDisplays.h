#pragma once
// Displays of a counter, on a child of the counter's object:
//  - UseCounterAnimator shows the frame of a clip at "count" seconds, at once
//    or gliding there at Speed;
//  - StateDownUseCounterSwitcher shows the child whose index is the count
//    (a pot with 0, 1, 2 portions in it).
#include <memory>
#include <vector>

#include "engine/core/Reflection.h"
#include "game/objects/IObjectComponent.h"

namespace engine {
class AnimationClip;
}

namespace game {

class UseCounter;

class UseCounterAnimator : public engine::Component, public IObjectComponent {
    THC_COMPONENT(UseCounterAnimator, engine::Component)
  public:
    std::shared_ptr<engine::AnimationClip> AnimationClip;
    // 0 or less: jump to each new count.
    float Speed = 0;
    float LastProgress = 0;
    engine::Ref<UseCounter> _useCounter;
    engine::RoutineHandle LastAnimation;

    void OnStartObject() override;
    void SetAninationProgress(float progress);
    void StartAnimationProgressTo(float destination);

    static void Reflect(engine::TypeBuilder<UseCounterAnimator>& t) {
        t.Field("AnimationClip", &UseCounterAnimator::AnimationClip)
            .Field("Speed", &UseCounterAnimator::Speed);
    }

  private:
    engine::Routine Glide(float destination);
};

class StateDownUseCounterSwitcher : public engine::Component, public IObjectComponent {
    THC_COMPONENT(StateDownUseCounterSwitcher, engine::Component)
  public:
    engine::Ref<UseCounter> useCounter;
    // Its own direct children, in order.
    std::vector<engine::Ref<engine::GameObject>> states;

    void OnStartObject() override;
    void SetStateTo(int state);

  protected:
    void Awake() override;
};

}  // namespace game
