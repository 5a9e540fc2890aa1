#pragma once
// The game's music and interface sounds, from "config/SoundManagerConfig".
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"

namespace game {

class SoundManagerConfig : public engine::ScriptableObject {
    THC_DATA_ASSET(SoundManagerConfig, engine::ScriptableObject)
  public:
    std::shared_ptr<engine::AudioClip> MainMenu;
    // One track per setting; the setting index picks it.
    std::vector<std::shared_ptr<engine::AudioClip>> SettingSounds;
    std::shared_ptr<engine::AudioClip> ButtonClickClip;
    std::shared_ptr<engine::AudioClip> ButtonPointerEnter;
    // Taken by the level's timed objects and worker stations.
    std::shared_ptr<engine::AudioClip> StartWorkingObject;
    std::shared_ptr<engine::AudioClip> EndCookingFood;

    static void Reflect(engine::TypeBuilder<SoundManagerConfig>& t) {
        t.Field("MainMenu", &SoundManagerConfig::MainMenu)
            .Field("SettingSounds", &SoundManagerConfig::SettingSounds)
            .Field("ButtonClickClip", &SoundManagerConfig::ButtonClickClip)
            .Field("ButtonPointerEnter", &SoundManagerConfig::ButtonPointerEnter)
            .Field("StartWorkingObject", &SoundManagerConfig::StartWorkingObject)
            .Field("EndCookingFood", &SoundManagerConfig::EndCookingFood);
    }
};

// A named track of the collector's music player.
class MusicTrackItem : public engine::ScriptableObject {
    THC_DATA_ASSET(MusicTrackItem, engine::ScriptableObject)
  public:
    std::shared_ptr<engine::AudioClip> MusicTrack;
    std::string Filename;
    static void Reflect(engine::TypeBuilder<MusicTrackItem>& t) {
        t.Field("MusicTrack", &MusicTrackItem::MusicTrack).Field("Filename", &MusicTrackItem::Filename);
    }
};

}  // namespace game
