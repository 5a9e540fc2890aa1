/*
 * Runs the game's sound from one object that outlives scene changes and carries three audio
 * sources: music, interface sounds and ambient. Activating that object, and after it each scene
 * load, leads to OnSceneLoaded, which wires the buttons, ends running fades and then picks the
 * music by the scene's name. The static calls reach the object through Instance and do less, or
 * nothing, while it is null, so Initialize comes first. soundVolume is read when a sound starts;
 * musicVolume is the level a new track fades up to. ClipPlayer is a small client of StartSound.
 */
#include "game/sound/CSoundManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "game/common/CommonIncludes.h"
#include "game/common/CurrentGame.h"

namespace game {

THC_REGISTER_COMPONENT(CSoundManager)
THC_REGISTER_COMPONENT(ClipPlayer)
THC_REGISTER_DATA_ASSET(SoundManagerConfig)
THC_REGISTER_DATA_ASSET(MusicTrackItem)

namespace {
constexpr float kFadeSeconds = 4.0f;

engine::AudioSource* AddSource(engine::GameObject* obj, bool loop) {
    auto* s = obj->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->loop = loop;
    return s;
}
}  // namespace

void CSoundManager::Initialize(std::shared_ptr<SoundManagerConfig> config, float sound, float music) {
    engine::GameObject* obj = engine::GameObject::Create("CSoundManager");
    engine::SceneManager::DontDestroyOnLoad(obj);
    obj->SetActive(false);  // set up fully before the scene-loaded handler first runs
    auto* m = obj->AddComponent<CSoundManager>();
    m->Config = std::move(config);
    // Instance, the sources and both volumes must be in place before SetActive(true): that call
    // leads through OnEnable to StartSceneMusic, which returns early without Instance or
    // innerAudio and fades up to musicVolume.
    Instance = m;
    m->innerAudio = AddSource(obj, true);
    m->buttonSoundSource = AddSource(obj, false);
    m->ambient = AddSource(obj, true);
    soundVolume = sound;
    musicVolume = music;
    obj->SetActive(true);
}

std::shared_ptr<SoundManagerConfig> CSoundManager::GetSoundManagerConfig() {
    return Instance ? Instance->Config : nullptr;
}

void CSoundManager::OnEnable() {
    sceneLoadedId_ = engine::SceneManager::sceneLoaded().Add([this](const std::string&) { OnSceneLoaded(); });
    // The event reports only later loads, so the scene that is already open is handled by hand.
    OnSceneLoaded();
}

void CSoundManager::OnDisable() {
    // The handler captures this, so it must not stay registered past the component's active time.
    // An id of 0 means nothing is registered.
    if (sceneLoadedId_) engine::SceneManager::sceneLoaded().Remove(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

void CSoundManager::OnDestroy() {
    // Clears Instance only when it still points here, so destroying an older manager leaves a
    // newer one reachable.
    if (Instance.get() == this) Instance = nullptr;
}

void CSoundManager::OnSceneLoaded() {
    GiveButtonsSounds();
    // Has to come before StartSceneMusic: a new track starts at volume 0, and stopping its fade
    // right away would leave it silent.
    StopAllRoutines();  // pending fades
    StartSceneMusic();
}

void CSoundManager::GiveButtonsSounds() {
    const engine::Scene* scene = engine::SceneManager::ActiveScene();
    if (!scene) return;
    for (engine::Canvas* canvas : engine::ComponentsInScene<engine::Canvas>(*scene, true)) {
        for (engine::Button* b : canvas->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
            b->onClick.Add([] { ButtonClick(); });
            // An existing trigger is reused and the handler added beside those it already has.
            // Buttons created after this pass are not reached until the next scene load.
            auto* trigger = b->GetComponent<engine::EventTrigger>();
            if (!trigger) trigger = b->gameObject()->AddComponent<engine::EventTrigger>();
            trigger->onPointerEnter.Add([](const engine::PointerEventData&) { ButtonPointerEnter(); });
        }
    }
}

void CSoundManager::StartSound(engine::Component* sender, engine::AudioSource* audioSorce,
                               const std::shared_ptr<engine::AudioClip>& clip, float time) {
    if (!clip || !audioSorce) return;
    CSoundManager* m = Instance.get();
    if (sender && m) {
        // A stop still waiting from the sender's previous sound would cut the new one short. The
        // erase then also drops finished stops and those whose sender is gone, which keeps the
        // list from growing.
        for (auto& stop : m->timedStops_)
            if (stop.sender.get() == sender) stop.routine.Stop();
        std::erase_if(m->timedStops_, [](const TimedStop& s) { return !s.sender || !s.routine.running(); });
    }
    audioSorce->Stop();
    audioSorce->clip = clip;
    audioSorce->volume = soundVolume;
    // The cast drops the fraction, so only whole plays count, and a clip of zero length gives 0
    // instead of a division by zero. With a 2 second clip, time 7 gives n = 3 and a stop after 6
    // seconds; time 3 gives n = 1 and a single play without loop.
    int n = clip->length() > 0 ? static_cast<int>(time / clip->length()) : 0;
    if (n < 2) {
        audioSorce->loop = false;
        audioSorce->Play();
        return;
    }
    audioSorce->loop = true;
    audioSorce->Play();
    // Without a sender no stop is scheduled, and the loop runs until something else stops the
    // source.
    if (sender) {
        auto routine =
            sender->StartRoutine(StopSoundAfter(clip->length() * static_cast<float>(n), audioSorce));
        if (m) m->timedStops_.push_back({sender, routine});
    }
}

engine::Routine CSoundManager::StopSoundAfter(float second, engine::Ref<engine::AudioSource> audioSorce) {
    co_await engine::Seconds(second);
    // Tested after the wait, because the source may have gone in the meantime.
    if (audioSorce) audioSorce->Stop();
}

void CSoundManager::PlayOnInterfaceSource(const std::shared_ptr<engine::AudioClip>& clip,
                                          bool unlessPlaying) {
    if (!clip || !buttonSoundSource) return;
    // Clicks and pointer-enter sounds pass true and are dropped while the source is busy, so
    // sweeping over a row of buttons does not pile them up. StartButtonSound passes false and is
    // heard regardless.
    if (unlessPlaying && buttonSoundSource->isPlaying()) return;
    buttonSoundSource->PlayOneShot(clip, soundVolume);
}

void CSoundManager::StartButtonSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (Instance) Instance->PlayOnInterfaceSource(clip, false);
}

void CSoundManager::ButtonClick() {
    if (Instance && Instance->Config)
        Instance->PlayOnInterfaceSource(Instance->Config->ButtonClickClip, true);
}

void CSoundManager::ButtonPointerEnter() {
    if (Instance && Instance->Config)
        Instance->PlayOnInterfaceSource(Instance->Config->ButtonPointerEnter, true);
}

void CSoundManager::StartSceneMusic() {
    CSoundManager* m = Instance.get();
    if (!m || !m->Config || !m->Config->MainMenu || !m->innerAudio) return;
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    // Scenes are told apart by part of their name; "evel" matches both "Level" and "level". A
    // scene that matches neither test leaves the music as it is.
    if (scene.find("MainMenu") != std::string::npos) {
        // The menu's own track plays only until the first level; back from a
        // level, the menu keeps that level's track.
        if (!m->innerAudio->clip)
            SetOrContinueAudioClip(m->innerAudio.get(), m->Config->MainMenu, musicVolume);
    } else if (scene.find("evel") != std::string::npos) {
        const auto& tracks = m->Config->SettingSounds;
        int setting = CurrentGame::SettingIndex();
        // The index must lie within the list: with three tracks, 0 to 2 are valid. For anything
        // else the error is logged and the current music is left alone.
        if (setting < 0 || setting >= static_cast<int>(tracks.size())) {
            engine::Log::Error("SoundManagerConfig has no track for setting " + std::to_string(setting));
            return;
        }
        SetOrContinueAudioClip(m->innerAudio.get(), tracks[static_cast<size_t>(setting)], musicVolume);
    }
}

void CSoundManager::SetOrContinueAudioClip(engine::AudioSource* audioSorce,
                                           std::shared_ptr<engine::AudioClip> newClip, float volume) {
    if (!audioSorce) return;
    if (audioSorce->clip == newClip && audioSorce->isPlaying()) return;  // the track goes on across scenes
    if (audioSorce->clip) audioSorce->clip->UnloadAudioData();
    audioSorce->Stop();
    // A null clip therefore means silence: the old track has been stopped and nothing replaces it.
    if (!newClip) return;
    audioSorce->clip = std::move(newClip);
    audioSorce->volume = 0;
    audioSorce->Play();
    if (CSoundManager* m = Instance.get()) {
        // The fade outlives this call, so it holds a Ref and tests it at each step instead of
        // keeping the raw pointer. It runs on the manager, which lets OnSceneLoaded and
        // SetMusicVolume end it.
        engine::Ref<engine::AudioSource> source = audioSorce;
        m->StartRoutine(UniversalTimeLerp(0, volume, kFadeSeconds, [source](float v) {
            if (source) source->volume = v;
        }));
    }
}

void CSoundManager::SetMusicVolume(float v) {
    // Stored even without a manager. With one, both music sources jump to v at once, and a later
    // track fades up to v as well.
    musicVolume = v;
    CSoundManager* m = Instance.get();
    if (!m) return;
    if (m->innerAudio) m->innerAudio->volume = v;
    if (m->ambient) m->ambient->volume = v;
    m->StopAllRoutines();  // a running fade must not override the new volume
}

void CSoundManager::SetAllSoundPause(bool b) {
    CSoundManager* m = Instance.get();
    if (!m) return;
    // Sets only the mute flag of the sources on the manager's own object, so unmuting needs no new
    // Play. Sources on other objects are untouched.
    for (engine::AudioSource* s : m->gameObject()->GetComponents<engine::AudioSource>()) s->mute = b;
}

void CSoundManager::SetAllSoundVolume() {
    CSoundManager* m = Instance.get();
    const engine::Scene* scene = engine::SceneManager::ActiveScene();
    if (!scene) return;
    // The manager's own sources are left out, since music follows musicVolume and interface sounds
    // get soundVolume with each PlayOneShot.
    for (engine::AudioSource* s : engine::ComponentsInScene<engine::AudioSource>(*scene, true))
        if (!m || s->gameObject() != m->gameObject()) s->volume = soundVolume;
}

void CSoundManager::PauseSceneMusic() {
    CSoundManager* m = Instance.get();
    if (!m) return;
    // The clip stays on the source, which is what lets ContinueSceneMusic start it again.
    if (m->innerAudio) m->innerAudio->Stop();
    if (m->ambient) m->ambient->Stop();
}

void CSoundManager::ContinueSceneMusic() {
    CSoundManager* m = Instance.get();
    if (!m) return;
    for (auto* s : {m->innerAudio.get(), m->ambient.get()})
        if (s && s->clip) s->Play();
}

void ClipPlayer::Awake() {
    if (!Clip) {
        // A player without a clip removes itself. OnEnable tests Clip again, so it stays silent
        // even if it is enabled before it is gone.
        engine::GameObject::Destroy(this);
        return;
    }
    _audioSource = gameObject()->AddComponent<engine::AudioSource>();
    _audioSource->playOnAwake = false;
}

void ClipPlayer::OnEnable() {
    if (IsPlayOnEnabled && Clip) Play();
}

void ClipPlayer::Play() {
    // A time of 0 gives fewer than two repeats in StartSound, so the clip plays once without
    // looping; calling again restarts it.
    CSoundManager::StartSound(this, _audioSource.get(), Clip, 0);
}

}  // namespace game
