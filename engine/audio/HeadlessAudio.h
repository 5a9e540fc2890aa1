#pragma once
// The silent audio backend: it reads a clip's length from the file's headers
// and keeps a table of the voices the sources would sound, with their volume
// and pause state, so tests can hear what the game asks for.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudio : public AudioBackend {
  public:
    struct Voice {
        float length = 0, offset = 0, volume = 0;
        bool loop = false, paused = false;
    };
    const char* name() const override { return "headless"; }
    std::shared_ptr<AudioClipData> Decode(const std::filesystem::path& file, std::string& error) override;
    int StartVoice(const AudioClipData& data, float offset, bool loop, float volume, bool paused) override;
    void StopVoice(int voice) override { voices_.erase(voice); }
    void SetVoicePaused(int voice, bool paused) override;
    void SetVoiceVolume(int voice, float volume) override;

    // The voices sounding now, by id.
    const std::map<int, Voice>& voices() const { return voices_; }

  private:
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace engine
