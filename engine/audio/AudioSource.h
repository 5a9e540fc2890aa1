#pragma once
// A sound source on an object. It plays its clip (once, or looping), and any
// number of one-shot clips over it. Each source keeps its own clock, advanced
// by the real frame time in its Update (sound does not slow down with the
// game's time scale) from the frame after a sound starts: a one-second clip
// started in frame n has stopped playing in frame n + 60 at 60 frames a
// second; a looping one never stops. The backend in use only mirrors it.
//
// Changes of volume, mute and the listener reach the backend at once through
// the calls below and otherwise with the source's next Update. A source whose
// object is hidden, or that is disabled, stops (and refuses to play, with a
// warning); one with playOnAwake starts its clip each time it is enabled.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

class AudioSource : public Component {
    THC_COMPONENT(AudioSource, Component)
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;  // 0 ... 1
    bool mute = false;
    bool playOnAwake = true;
    static void Reflect(TypeBuilder<AudioSource>& t) {
        t.Field("clip", &AudioSource::clip)
            .Field("loop", &AudioSource::loop)
            .Field("volume", &AudioSource::volume)
            .Field("mute", &AudioSource::mute)
            .Field("playOnAwake", &AudioSource::playOnAwake);
    }

    // Starts clip from the beginning (and resumes a paused source); nothing
    // without a clip.
    void Play();
    // Ends the clip and every one-shot.
    void Stop();
    // Holds the clip and the one-shots where they are.
    void Pause();
    void UnPause();
    // Plays another clip once over whatever plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
    // True while the clip or a one-shot sounds (a paused source does not).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip (0 when it does not play). Setting it moves a
    // playing or paused clip to that point.
    float time() const;
    void SetTime(float seconds);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        std::shared_ptr<AudioBackend> backend;  // the one sounding it
        double elapsed = 0;
        float scale = 1;
        bool loop = false;
        int64_t startFrame = 0;
        int id = -1;
        float sentVolume = -1;
        bool sentPaused = false;
    };
    bool CanPlay() const;
    void Begin(Voice& v, float offset);
    void End(Voice& v);
    // Moves the voice's clock on; false once it has ended.
    bool Advance(Voice& v, float dt);
    void Sync(Voice& v);
    float OutputVolume(const Voice& v) const;

    Voice main_;
    bool playing_ = false, paused_ = false;
    std::vector<Voice> shots_;
};

}  // namespace engine
