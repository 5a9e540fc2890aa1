#pragma once
// A staged timer that makes an object cook: when uses are put in it warms up,
// then holds the ready product for a while, then (if nobody takes it) burns
// it and cools down, and finally becomes idle again. Progress runs 0..1 while
// warming up, 1..2 while ready, 2..3 while burning; 3 means stopped.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Reflection.h"
#include "game/objects/IObjectComponent.h"

namespace engine {
class AnimationClip;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class SimpleAnimator;
class UseCounter;
class RotationTimeBar;

enum class ProcessTimerState : int32_t { IDLE = 0, WARMINNG_UP = 1, STEADY = 2, COOL_DOWN = 3 };

class ProcessTimer : public engine::Component, public IObjectComponent {
    THC_COMPONENT(ProcessTimer, engine::Component)
  public:
    // The length of one stage on the progress scale.
    static inline float StatesPart = 1;

    ProcessTimerState State = ProcessTimerState::IDLE;
    float WarmingUpTime = 5;
    // Negative: the product stays ready for good.
    float SteadiTime = 5;
    // Negative: the product never burns.
    float CoolDownTime = 5;
    std::shared_ptr<engine::AnimationClip> AnimationClip;
    // Gets one use when a product burns (the bin of burnt dishes).
    engine::Ref<UseCounter> OverflowObject;
    std::shared_ptr<engine::AudioClip> StartCookingAudioClip, EndCookingAudioClip, FireCookingAudioClip;
    engine::Ref<engine::AudioSource> StartCookingAudioSource, EndCookingAudioSource, FireCookingAudioSource;
    // Set from the start of a cooking run until it is stopped; a run that
    // keeps its product ready for good keeps it after its routine ended.
    std::optional<engine::RoutineHandle> _timerWork;
    bool IsPause = false;
    float timerTime = 0;
    engine::Ref<SimpleAnimator> ImageAnimator;
    engine::Ref<UseCounter> _useCounter;
    engine::Ref<RotationTimeBar> _rotationTimeBar;

    void OnStartObject() override;
    void StartTimer();
    void StopTimer();
    void RestartTimer();
    void PausePlayTimer() { IsPause = !IsPause; }
    void SetTimeToStates(float warm, float steady, float coolDown);

    static void Reflect(engine::TypeBuilder<ProcessTimer>& t);

  private:
    void SetAnimation(float t);
    void HideTimeBar();
    void PlaySound(engine::AudioSource* source);
    engine::AudioSource* AddSource(const std::shared_ptr<engine::AudioClip>& clip);
    engine::Routine TimerWork();
    engine::Routine NextStateCountDown(float stateTime, float statteParts);
};

}  // namespace game

THC_ENUM(game::ProcessTimerState, {"IDLE", game::ProcessTimerState::IDLE},
         {"WARMINNG_UP", game::ProcessTimerState::WARMINNG_UP}, {"STEADY", game::ProcessTimerState::STEADY},
         {"COOL_DOWN", game::ProcessTimerState::COOL_DOWN})
