#pragma once
// The collector's soundtrack player: one entry per track with a play/pause
// toggle and a save button. Playing a track pauses the scene music until the
// panel is hidden; a track that ends starts the next one, the last one the
// first. Save copies the track's MP3 file into the player's documents.
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/sound/SoundManagerConfig.h"

namespace game {

class MusicListCe : public engine::Component {
    THC_COMPONENT(MusicListCe, engine::Component)
  public:
    std::vector<std::shared_ptr<MusicTrackItem>> MusicTracks;
    // Copied for each track: a text, a toggle and a button below it.
    engine::Ref<engine::GameObject> MusicTrackTemplate;
    engine::Ref<engine::Text> SaveText;

    engine::Ref<engine::AudioSource> _audioSource;
    // Each entry's toggle with its track, in list order.
    std::vector<std::pair<engine::Ref<engine::Toggle>, std::shared_ptr<MusicTrackItem>>>
        _playTogglesToTrackDict;
    // A track was started by the player and not paused since.
    bool _isAudioUnpaused = false;
    std::filesystem::path _musicSourceDirectory;

    void OnPlayTogglePressed(engine::Toggle* toggle);
    void OnPauseTogglePressed(engine::Toggle* toggle);
    void UploadTrack(const std::shared_ptr<MusicTrackItem>& track);
    void PlayNextTrack();

    static void Reflect(engine::TypeBuilder<MusicListCe>& t) {
        t.Field("MusicTracks", &MusicListCe::MusicTracks)
            .Field("MusicTrackTemplate", &MusicListCe::MusicTrackTemplate)
            .Field("SaveText", &MusicListCe::SaveText);
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    const MusicTrackItem* TrackOf(const engine::Toggle* toggle) const;
    engine::RoutineHandle saveTextRoutine_;
    bool scenePaused_ = false;
};

}  // namespace game
