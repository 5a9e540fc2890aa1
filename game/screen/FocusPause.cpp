/*
 * Stops the game clock on focus loss and restarts it on return, while one routine at a time ramps
 * the sound manager's sources down or up. Lose records the clock's scale and the sources' volumes,
 * and Regain and Fade work from those records. The paused_ flag keeps the two in turn, so a
 * repeated event cannot overwrite the saved scale with zero.
 */
#include "game/screen/FocusPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/screen/OnFocusChangeEventHolder.h"
#include "game/sound/CSoundManager.h"

namespace game {

THC_REGISTER_COMPONENT(FocusPause)

void FocusPause::Awake() {
    auto* holder = GetComponent<OnFocusChangeEventHolder>();
    if (!holder) holder = gameObject()->AddComponent<OnFocusChangeEventHolder>();
    // The handlers test this reference first, so an event raised after the component is gone does
    // nothing.
    engine::Ref<FocusPause> me(this);
    holder->OnLoseFocus.Add([me] {
        if (me) me->Lose();
    });
    holder->OnSetFocus.Add([me] {
        if (me) me->Regain();
    });
}

void FocusPause::Lose() {
    if (paused_) return;
    paused_ = true;
    timeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    engine::Log::Info("FocusPause lost focus");
    // The music and ambience as they are now, to fade back to.
    if (fade_) fade_.Stop();
    voices_.clear();
    if (CSoundManager::Instance)
        for (engine::AudioSource* s :
             CSoundManager::Instance->gameObject()->GetComponents<engine::AudioSource>())
            voices_.push_back({engine::Ref<engine::AudioSource>(s), s->volume});
    fade_ = StartRoutine(Fade(true));
}

void FocusPause::Regain() {
    if (!paused_) return;
    paused_ = false;
    // Something else may have set the clock meanwhile; a clock still stopped is ours.
    if (engine::Time::timeScale() == 0) engine::Time::SetTimeScale(timeScale_);
    engine::Log::Info("FocusPause got focus");
    if (fade_) fade_.Stop();
    fade_ = StartRoutine(Fade(false));
}

engine::Routine FocusPause::Fade(bool out) {
    // Real time: the game's clock is stopped.
    const double start = engine::Time::unscaledTime();
    for (;;) {
        const float t =
            std::min(1.f, static_cast<float>((engine::Time::unscaledTime() - start) / kFadeSeconds));
        // A quarter of the way through, 0.1 s of 0.4, fading out leaves 0.75 of the recorded
        // volume and fading in gives 0.25.
        const float level = out ? 1 - t : t;
        for (Voice& v : voices_)
            if (v.source) {
                v.source->volume = v.volume * level;
                // Muted only once fully faded out; the first step of a fade in already lifts the
                // mute.
                v.source->mute = out && t >= 1;
            }
        // Tested after the volumes are set, so the final level is applied exactly.
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
}

}  // namespace game
