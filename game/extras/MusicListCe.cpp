/*
 * Plays one soundtrack track at a time and saves copies of tracks. Awake builds the entries and
 * wires their toggles and buttons; from then on the toggles drive playback, and PlayNextTrack too
 * works by switching toggles. _isAudioUnpaused tells a track that ended from one that was stopped,
 * and Update moves on only while it is set. scenePaused_ records that the scene music was paused
 * here, so OnDisable knows whether to resume it.
 */
#include "game/extras/MusicListCe.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"
#include "game/extras/CopyOut.h"
#include "game/shell/GameController.h"
#include "game/sound/CSoundManager.h"

namespace game {

void MusicListCe::Awake() {
    _musicSourceDirectory = engine::App::streamingAssetsPath() / "Music";
    _audioSource = gameObject()->AddComponent<engine::AudioSource>();
    _audioSource->playOnAwake = false;
    if (!MusicTrackTemplate) {
        engine::Log::Error(gameObject()->name() + " has no MusicTrackTemplate");
        return;
    }
    auto* group = gameObject()->AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = true;
    engine::GameObject* list = MusicTrackTemplate->parent();
    for (const auto& track : MusicTracks) {
        if (!track) continue;
        engine::GameObject* entry = engine::GameObject::Instantiate(*MusicTrackTemplate, list);
        entry->SetName(track->Filename);
        entry->SetActive(true);
        if (auto* text = entry->GetComponentInChildren<engine::Text>(true)) text->text = track->Filename;
        auto* toggle = entry->GetComponentInChildren<engine::Toggle>(true);
        auto* button = entry->GetComponentInChildren<engine::Button>(true);
        if (!toggle || !button) {
            engine::Log::Error(gameObject()->name() + " MusicTrackTemplate needs a toggle and a button");
            continue;
        }
        // Set before the listener is added and without notice, so building the list starts or
        // stops nothing.
        toggle->SetIsOnWithoutNotify(false);
        _playTogglesToTrackDict.emplace_back(toggle, track);
        toggle->SetGroup(group);
        toggle->onValueChanged.Add(
            [self = engine::Ref<MusicListCe>(this), t = engine::Ref<engine::Toggle>(toggle)](bool on) {
                if (!self || !t) return;
                if (on)
                    self->OnPlayTogglePressed(t.get());
                else
                    self->OnPauseTogglePressed(t.get());
            });
        button->onClick.Add([self = engine::Ref<MusicListCe>(this), track] {
            if (self) self->UploadTrack(track);
        });
    }
    // The template is only a pattern for the entries, so it must not show as an extra row.
    MusicTrackTemplate->SetActive(false);
    if (SaveText) {
        SaveText->text = SaveMessage(true, GameController::AudioSavePath());
        SaveText->gameObject()->SetActive(false);
    }
}

void MusicListCe::OnEnable() {
    if (_audioSource) _audioSource->volume = CSoundManager::musicVolume;
}

const MusicTrackItem* MusicListCe::TrackOf(const engine::Toggle* toggle) const {
    for (const auto& [t, track] : _playTogglesToTrackDict)
        if (t.get() == toggle) return track.get();
    return nullptr;
}

void MusicListCe::OnPlayTogglePressed(engine::Toggle* toggle) {
    const MusicTrackItem* track = TrackOf(toggle);
    if (!track || !_audioSource) return;
    CSoundManager::PauseSceneMusic();
    scenePaused_ = true;
    _audioSource->Stop();
    _audioSource->clip = track->MusicTrack;
    // Looping must be off: isPlaying() going false is how Update learns that the track ended.
    _audioSource->loop = false;
    _audioSource->volume = CSoundManager::musicVolume;
    _audioSource->Play();
    _isAudioUnpaused = _audioSource->isPlaying();
    if (!_isAudioUnpaused) {
        // A track that cannot sound would look like one that just ended and
        // send the every-frame rule through the whole list: stop on it.
        engine::Log::Error(gameObject()->name() + " cannot play " + track->Filename);
        toggle->SetIsOnWithoutNotify(false);
    }
}

void MusicListCe::OnPauseTogglePressed(engine::Toggle* toggle) {
    const MusicTrackItem* track = TrackOf(toggle);
    // Only the toggle whose clip is loaded may stop the source. If the group switches the old
    // toggle off after the new track was loaded, the clips differ and the new track plays on.
    if (!track || !_audioSource || !_audioSource->clip || _audioSource->clip != track->MusicTrack) return;
    _audioSource->Stop();
    _isAudioUnpaused = false;
}

void MusicListCe::Update() {
    if (_isAudioUnpaused && _audioSource && !_audioSource->isPlaying()) PlayNextTrack();
}

void MusicListCe::PlayNextTrack() {
    const size_t n = _playTogglesToTrackDict.size();
    if (n == 0) return;
    size_t ended = n;
    for (size_t i = 0; i < n; ++i)
        if (_playTogglesToTrackDict[i].second->MusicTrack == _audioSource->clip) ended = i;
    // The track after the ended one, wrapping round: of three tracks, 0 leads to 1 and 2 leads to
    // (2 + 1) % 3 = 0. If no entry has the clip, ended is still n and the list starts at 0.
    const size_t next = ended == n ? 0 : (ended + 1) % n;
    if (ended != n && _playTogglesToTrackDict[ended].first)
        _playTogglesToTrackDict[ended].first->SetIsOn(false);
    // Cleared even when the ended toggle is gone; if the next toggle is gone too, playback stays
    // stopped instead of Update trying again every frame.
    _isAudioUnpaused = false;
    if (auto& toggle = _playTogglesToTrackDict[next].first) {
        // The same track again (a list of one) plays from the start.
        if (toggle->isOn()) toggle->SetIsOnWithoutNotify(false);
        toggle->SetIsOn(true);
    }
}

void MusicListCe::UploadTrack(const std::shared_ptr<MusicTrackItem>& track) {
    if (!track) return;
    const std::filesystem::path folder = GameController::AudioSavePath();
    // The extension is appended, not replaced, so a dot in the name survives: "Act 1.5" gives "Act
    // 1.5.mp3".
    const std::filesystem::path source = _musicSourceDirectory / (track->Filename + ".mp3");
    CopyOutResult r = CopyOut(source, folder, engine::App::productName() + " " + source.filename().string());
    if (!r.ok())
        engine::Log::Error(gameObject()->name() + " cannot save " + track->Filename + ": " + r.error);
    if (!SaveText) return;
    SaveText->text = SaveMessage(r.ok(), folder);
    // A flash still running from an earlier save is ended first, so that two routines do not work
    // on the same text.
    StopRoutine(saveTextRoutine_);
    saveTextRoutine_ = StartRoutine(FlashSaveText(SaveText));
}

void MusicListCe::OnDisable() {
    // Switching the toggles off leaves the list with nothing selected when the panel opens again.
    for (auto& [toggle, track] : _playTogglesToTrackDict)
        if (toggle) toggle->SetIsOn(false);
    if (_audioSource) _audioSource->Stop();
    _isAudioUnpaused = false;
    // Only music this panel paused comes back: the scene's track would
    // otherwise start over each time the panel closes.
    if (scenePaused_) CSoundManager::ContinueSceneMusic();
    scenePaused_ = false;
}

void MusicListCe::OnDestroy() {
    CSoundManager::StartSceneMusic();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::MusicListCe)
