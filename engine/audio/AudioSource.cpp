#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

THC_REGISTER_COMPONENT(AudioSource)

namespace {
// Clocks add single-precision frame times; a sound counts as over within
// this margin, so 60 steps of 1/60 s end a one-second clip on the 60th.
constexpr double kEndSlack = 1e-5;
}  // namespace

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    // Its clock would never run, so the sound would never end.
    Log::Warning("AudioSource on \"" + (gameObject() ? gameObject()->path() : std::string()) +
                 "\": cannot play while disabled or hidden");
    return false;
}

float AudioSource::OutputVolume(const Voice& v) const {
    if (mute) return 0;
    return std::clamp(volume, 0.f, 1.f) * v.scale * AudioListener::volume();
}

void AudioSource::Begin(Voice& v, float offset) {
    v.elapsed = offset;
    v.startFrame = Time::frameCount();
    v.backend = Audio::shared();
    v.sentVolume = OutputVolume(v);
    v.sentPaused = paused_ || AudioListener::pause();
    const AudioClipData* data = v.clip->data();
    v.id = data ? v.backend->StartVoice(*data, offset, v.loop, v.sentVolume, v.sentPaused) : -1;
}

void AudioSource::End(Voice& v) {
    if (v.id >= 0 && v.backend) v.backend->StopVoice(v.id);
    v.id = -1;
    v.backend.reset();
}

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    if (playing_) End(main_);
    paused_ = false;
    for (Voice& s : shots_) Sync(s);
    main_.clip = clip;
    main_.loop = loop;
    main_.scale = 1;
    Begin(main_, 0);
    playing_ = true;
    WakeUpdate();
}

void AudioSource::Stop() {
    if (playing_) End(main_);
    playing_ = false;
    paused_ = false;
    for (Voice& s : shots_) End(s);
    shots_.clear();
}

void AudioSource::Pause() {
    paused_ = true;
    if (playing_) Sync(main_);
    for (Voice& s : shots_) Sync(s);
}

void AudioSource::UnPause() {
    paused_ = false;
    if (playing_) Sync(main_);
    for (Voice& s : shots_) Sync(s);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot || !CanPlay()) return;
    Voice& v = shots_.emplace_back();
    v.clip = std::move(shot);
    v.scale = volumeScale;
    Begin(v, 0);
    WakeUpdate();
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !shots_.empty());
}

float AudioSource::time() const {
    if (!playing_) return 0;
    float len = main_.clip->length();
    if (len <= 0) return 0;
    double t = main_.loop ? std::fmod(main_.elapsed, static_cast<double>(len))
                          : std::min<double>(main_.elapsed, len);
    return static_cast<float>(t);
}

void AudioSource::SetTime(float seconds) {
    if (!playing_) return;
    float t = std::clamp(seconds, 0.f, main_.clip->length());
    End(main_);
    Begin(main_, t);
}

bool AudioSource::Advance(Voice& v, float dt) {
    if (v.startFrame == Time::frameCount()) return true;  // started this frame
    v.elapsed += dt;
    if (v.loop || v.elapsed + kEndSlack < v.clip->length()) return true;
    End(v);
    return false;
}

void AudioSource::Sync(Voice& v) {
    if (v.id < 0 || !v.backend) return;
    float vol = OutputVolume(v);
    bool held = paused_ || AudioListener::pause();
    if (vol != v.sentVolume) v.backend->SetVoiceVolume(v.id, v.sentVolume = vol);
    if (held != v.sentPaused) v.backend->SetVoicePaused(v.id, v.sentPaused = held);
}

void AudioSource::Update() {
    // Most sources are silent most of the time: nothing to advance until
    // the next Play.
    if (!playing_ && shots_.empty()) {
        SleepUpdate();
        return;
    }
    // The listener's pause and the source's own hold the clocks.
    float dt = paused_ || AudioListener::pause() ? 0.f : Time::unscaledDeltaTime();
    if (playing_) {
        if (main_.loop != loop) {
            // The backend cannot change a sounding voice's loop: restart it
            // where the clip is, so a loop turned off ends after this pass.
            float at = time();
            int64_t started = main_.startFrame;
            End(main_);
            main_.loop = loop;
            Begin(main_, at);
            main_.startFrame = started;
        }
        playing_ = Advance(main_, dt);
        if (playing_) Sync(main_);
    }
    std::erase_if(shots_, [&](Voice& s) {
        if (!Advance(s, dt)) return true;
        Sync(s);
        return false;
    });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
