/*
 * Takes an object through warming up, ready and burning in a single coroutine, and shows the
 * progress on a clip and a time bar. StartTimer launches TimerWork, which waits out each stage in
 * NextStateCountDown; that moves State on by one and counts in the shared timerTime. _timerWork
 * marks a run, so a second start is ignored until StopTimer clears it. A negative SteadiTime ends
 * the run as soon as the product is ready, a negative CoolDownTime ends it before burning.
 */
#include "game/objects/ProcessTimer.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/objects/RotationTimeBar.h"
#include "game/objects/UseCounter.h"
#include "game/sound/CSoundManager.h"
#include "game/widgets/SimpleAnimator.h"

namespace game {

THC_REGISTER_COMPONENT(ProcessTimer)

void ProcessTimer::Reflect(engine::TypeBuilder<ProcessTimer>& t) {
    t.Field("WarmingUpTime", &ProcessTimer::WarmingUpTime)
        .Field("SteadiTime", &ProcessTimer::SteadiTime)
        .Field("CoolDownTime", &ProcessTimer::CoolDownTime)
        .Field("AnimationClip", &ProcessTimer::AnimationClip)
        .Field("OverflowObject", &ProcessTimer::OverflowObject)
        .Field("StartCookingAudioClip", &ProcessTimer::StartCookingAudioClip)
        .Field("EndCookingAudioClip", &ProcessTimer::EndCookingAudioClip)
        .Field("FireCookingAudioClip", &ProcessTimer::FireCookingAudioClip)
        .Field("State", &ProcessTimer::State)
        .Field("IsPause", &ProcessTimer::IsPause)
        .Field("timerTime", &ProcessTimer::timerTime);
}

void ProcessTimer::OnStartObject() {
    _useCounter = GetComponent<UseCounter>();
    _rotationTimeBar = gameObject()->GetComponentInChildren<RotationTimeBar>(true);
    if (engine::GameObject* image = gameObject()->FindChild("main_image")) {
        ImageAnimator = image->AddComponent<SimpleAnimator>();
        ImageAnimator->Instance(AnimationClip);
    }
    // A burnt product goes somewhere: the ready stage then warns in yellow.
    if (OverflowObject && _rotationTimeBar)
        _rotationTimeBar->SetSecondStageLineColor({1, 0.92156863f, 0.015686275f, 1});
    // Comes after the animator and the bar are found, as it moves both to their rest position. It
    // also puts State to IDLE, whatever value was loaded into the field.
    StopTimer();
    // Without its own end clip the object takes the sound set's end-of-cooking clip.
    if (!EndCookingAudioClip)
        if (auto config = CSoundManager::GetSoundManagerConfig())
            EndCookingAudioClip = config->EndCookingFood;
    // Each source takes its clip now, so the fallback for the end clip has to be settled before
    // this. A missing clip still gets a source, which PlaySound passes over.
    StartCookingAudioSource = AddSource(StartCookingAudioClip);
    EndCookingAudioSource = AddSource(EndCookingAudioClip);
    FireCookingAudioSource = AddSource(FireCookingAudioClip);
}

engine::AudioSource* ProcessTimer::AddSource(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    return source;
}

void ProcessTimer::StartTimer() {
    if (_timerWork) return;
    // The run may end before its first wait (stages of no length) and forget
    // its handle; only a run that is still on keeps the handle.
    _timerWork.emplace();
    engine::RoutineHandle run = StartRoutine(TimerWork());
    if (_timerWork) *_timerWork = run;
}

void ProcessTimer::StopTimer() {
    State = ProcessTimerState::IDLE;
    SetAnimation(3);
    if (_timerWork) _timerWork->Stop();
    _timerWork.reset();
}

void ProcessTimer::RestartTimer() {
    // Has to come first: while _timerWork is set, StartTimer returns at once.
    StopTimer();
    StartTimer();
}

// A stage under way received its length by value, so a new time counts only for stages that have
// not begun.
void ProcessTimer::SetTimeToStates(float warm, float steady, float coolDown) {
    WarmingUpTime = warm;
    SteadiTime = steady;
    CoolDownTime = coolDown;
}

void ProcessTimer::SetAnimation(float t) {
    // Each stage plays a third of the clip, but at least one second of it.
    if (AnimationClip && ImageAnimator)
        ImageAnimator->SetAnimationProgress(std::max(AnimationClip->length() / 3, 1.f) * t);
    if (_rotationTimeBar) _rotationTimeBar->SetRotation(t);
}

void ProcessTimer::HideTimeBar() {
    // The bar goes to the same position as in StopTimer, but the clip is left alone, so the
    // picture stays where the last stage ended.
    if (_rotationTimeBar) _rotationTimeBar->SetRotation(3);
}

void ProcessTimer::PlaySound(engine::AudioSource* source) {
    if (source && source->clip) CSoundManager::StartSound(this, source, source->clip, 0);
}

engine::Routine ProcessTimer::TimerWork() {
    const std::string name = gameObject()->name();
    IsPause = false;
    timerTime = 0;
    engine::Log::Info(name + " WarmingUpTime");
    PlaySound(StartCookingAudioSource);
    SetAnimation(0);
    co_await NextStateCountDown(WarmingUpTime, 0);

    PlaySound(EndCookingAudioSource);  // the product is ready
    if (SteadiTime < 0) {
        // No countdown follows to move State on, so it is done by hand. _timerWork stays set after
        // this return, and StartTimer does nothing until StopTimer or RestartTimer is called.
        State = static_cast<ProcessTimerState>(static_cast<int32_t>(State) + 1);
        HideTimeBar();
        co_return;
    }
    engine::Log::Info(name + " SteadiTime");
    co_await NextStateCountDown(SteadiTime, 1);

    // Leaves State at the ready stage and the counter's use in place.
    if (CoolDownTime < 0) {
        HideTimeBar();
        co_return;
    }
    // Nobody came: the product burns.
    if (_useCounter) _useCounter->Decreas();
    if (OverflowObject) OverflowObject->AddUseCount(1);
    PlaySound(FireCookingAudioSource);
    engine::Log::Info(name + " CoolDownTime");
    co_await NextStateCountDown(CoolDownTime, 2);

    engine::Log::Info(name + " StopTime");
    // Stops the very run that calls it, so it has to stay the last step.
    StopTimer();
}

engine::Routine ProcessTimer::NextStateCountDown(float stateTime, float statteParts) {
    // Relies on the enum values following the order of the stages and on State being IDLE when a
    // run starts, which StopTimer sees to.
    State = static_cast<ProcessTimerState>(static_cast<int32_t>(State) + 1);
    for (;;) {
        // Tested before the division below, so a stage of length 0 ends at once without dividing
        // by zero. With a length of 5 and frames of 0.4, timerTime passes the mark at 5.2 and the
        // next stage begins at 0.2.
        if (timerTime >= stateTime) {
            SetAnimation(statteParts + StatesPart);
            // What the frame ran over goes into the next stage.
            timerTime -= stateTime;
            co_return;
        }
        // A pause freezes timerTime while the loop goes on waiting, so clearing IsPause resumes at
        // the same point.
        if (!IsPause) {
            SetAnimation(statteParts + StatesPart * timerTime / stateTime);
            timerTime += engine::Time::deltaTime();
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
