/*
 * Two ways to show the count of the UseCounter on the parent object. Both find it in OnStartObject
 * and subscribe to its changes, so neither polls it. UseCounterAnimator samples its clip at the
 * count, directly or through the Glide routine, with LastProgress as the shared position;
 * StateDownUseCounterSwitcher turns its children on and off.
 */
#include "game/objects/UseCounterDisplays.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/objects/UseCounter.h"

namespace game {

THC_REGISTER_COMPONENT(UseCounterAnimator)
THC_REGISTER_COMPONENT(StateDownUseCounterSwitcher)

namespace {
UseCounter* ParentCounter(const engine::Component& c) {
    engine::GameObject* parent = c.gameObject()->parent();
    return parent ? parent->GetComponent<UseCounter>() : nullptr;
}
}  // namespace

void UseCounterAnimator::OnStartObject() {
    _useCounter = ParentCounter(*this);
    if (!_useCounter) return;
    if (Speed <= 0) {
        engine::Log::Info(_useCounter->gameObject()->name());
        _useCounter->Subscribe(
            {this, [this] { SetAninationProgress(static_cast<float>(_useCounter->UseCount())); }});
    } else {
        _useCounter->Subscribe(
            {this, [this] { StartAnimationProgressTo(static_cast<float>(_useCounter->UseCount())); }});
    }
    // The subscription only reports changes, so the current count is shown here, without a glide
    // even when Speed is positive.
    SetAninationProgress(static_cast<float>(_useCounter->UseCount()));
}

void UseCounterAnimator::SetAninationProgress(float progress) {
    LastProgress = progress;
    if (AnimationClip) AnimationClip->SampleAnimation(gameObject(), progress);
}

void UseCounterAnimator::StartAnimationProgressTo(float destination) {
    // Two running glides would fight over the clip. The new one starts from LastProgress, wherever
    // the stopped one had got to.
    LastAnimation.Stop();
    LastAnimation = StartRoutine(Glide(destination));
}

engine::Routine UseCounterAnimator::Glide(float destination) {
    const float start = LastProgress;
    float t = 0;
    SetAninationProgress(start);
    co_await engine::NextFrame();
    for (;;) {
        // t is the share of the way, so a glide takes about 1 / Speed seconds whatever the
        // distance: at Speed 2, half a second.
        t += engine::Time::deltaTime() * Speed;
        if (t >= 1) {
            SetAninationProgress(destination);
            co_return;
        }
        SetAninationProgress(start + engine::Clamp01(t) * (destination - start));
        co_await engine::NextFrame();
    }
}

void StateDownUseCounterSwitcher::Awake() {
    states.clear();
    for (engine::GameObject* child : gameObject()->children()) states.emplace_back(child);
}

void StateDownUseCounterSwitcher::OnStartObject() {
    useCounter = ParentCounter(*this);
    if (useCounter) useCounter->Subscribe({this, [this] { SetStateTo(useCounter->UseCount()); }});
}

void StateDownUseCounterSwitcher::SetStateTo(int state) {
    // A count without a matching child hides them all, as 3 does with three children.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i]) states[i]->SetActive(static_cast<int>(i) == state);
}

}  // namespace game
