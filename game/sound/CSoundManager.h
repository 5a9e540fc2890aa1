#pragma once
// The one owner of the game's music and interface sounds. It plays one track
// per kind of scene (the menu's, or the track of the level's setting) and
// fades a new track in over four seconds of real time; a track keeps playing
// across scene changes until a scene asks for another. It gives the buttons
// of every loaded scene their click and pointer-enter sounds, plays one-off
// sounds of other objects at the player's sound volume, and mutes its own
// sources while the game is paused from outside.
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/sound/SoundManagerConfig.h"

namespace game {

class CSoundManager : public engine::Component {
    THC_COMPONENT(CSoundManager, engine::Component)
  public:
    static inline engine::Ref<CSoundManager> Instance;
    // 0 ... 1; the player's stored volumes, handed in at start-up.
    static inline float soundVolume = 1.0f;
    static inline float musicVolume = 1.0f;

    std::shared_ptr<SoundManagerConfig> Config;
    engine::Ref<engine::AudioSource> innerAudio;
    engine::Ref<engine::AudioSource> buttonSoundSource;
    engine::Ref<engine::AudioSource> ambient;

    // Creates the manager on a new object kept across scene loads, playing at
    // the given volumes (0 ... 1).
    static void Initialize(std::shared_ptr<SoundManagerConfig> config, float sound, float music);
    static std::shared_ptr<SoundManagerConfig> GetSoundManagerConfig();

    // Plays clip on the caller's own source; with time at least two lengths
    // the clip loops exactly time / length whole times (sender owns the stop).
    static void StartSound(engine::Component* sender, engine::AudioSource* audioSorce,
                           const std::shared_ptr<engine::AudioClip>& clip, float time);
    static void StartButtonSound(const std::shared_ptr<engine::AudioClip>& clip);
    static void ButtonClick();
    static void ButtonPointerEnter();
    static void StartSceneMusic();
    static void PauseSceneMusic();
    static void ContinueSceneMusic();
    static void SetOrContinueAudioClip(engine::AudioSource* audioSorce,
                                       std::shared_ptr<engine::AudioClip> newClip, float volume);
    static void SetMusicVolume(float v);
    static void SetSoundVolume(float v) { soundVolume = v; }
    static void SetAllSoundPause(bool b);
    static void SetAllSoundVolume();
    static engine::Routine StopSoundAfter(float second, engine::Ref<engine::AudioSource> audioSorce);

    static void Reflect(engine::TypeBuilder<CSoundManager>& t) { t.Field("Config", &CSoundManager::Config); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnSceneLoaded();
    void GiveButtonsSounds();
    void PlayOnInterfaceSource(const std::shared_ptr<engine::AudioClip>& clip, bool unlessPlaying);
    engine::Event<const std::string&>::Id sceneLoadedId_ = 0;
    // Timed stops started for callers, so a new sound of the same caller
    // cancels its old stop.
    struct TimedStop {
        engine::Ref<engine::Component> sender;
        engine::RoutineHandle routine;
    };
    std::vector<TimedStop> timedStops_;
};

// Plays one clip through the sound manager each time its object is shown.
class ClipPlayer : public engine::Component {
    THC_COMPONENT(ClipPlayer, engine::Component)
  public:
    bool IsPlayOnEnabled = true;
    std::shared_ptr<engine::AudioClip> Clip;
    engine::Ref<engine::AudioSource> _audioSource;
    void Play();
    static void Reflect(engine::TypeBuilder<ClipPlayer>& t) {
        t.Field("IsPlayOnEnabled", &ClipPlayer::IsPlayOnEnabled).Field("Clip", &ClipPlayer::Clip);
    }

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
