/*
 * Samples a clip onto its object, either at one given time or frame by frame in the routine that
 * PlayOnce starts.
 */
#include "game/widgets/SimpleAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void SimpleAnimator::Instance(std::shared_ptr<engine::AnimationClip> clip) {
    Clip = std::move(clip);
    if (!GetComponent<engine::Animator>()) gameObject()->AddComponent<engine::Animator>();
}

void SimpleAnimator::SetAnimationProgress(float progress) {
    if (Clip) Clip->SampleAnimation(gameObject(), progress);
}

void SimpleAnimator::PlayOnce(float speed) {
    StopRoutine(play_);
    play_ = StartRoutine(Play(speed));
}

engine::Routine SimpleAnimator::Play(float speed) {
    if (!Clip) co_return;
    // Holding its own pointer lets the play finish on the same clip even if Instance replaces Clip
    // meanwhile.
    const std::shared_ptr<engine::AnimationClip> clip = Clip;
    for (float p = 0; p < clip->length();) {
        clip->SampleAnimation(gameObject(), p);
        p += engine::Time::deltaTime() * speed;
        co_await engine::NextFrame();
    }
    // The loop stops short of the end, so the last frame is shown here: with length 1 and steps of
    // 0.4 it samples 0, 0.4 and 0.8, then 1.
    clip->SampleAnimation(gameObject(), clip->length());
}

}  // namespace game

THC_REGISTER_COMPONENT(game::SimpleAnimator)
