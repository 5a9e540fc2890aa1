#pragma once
// A sound: a WAV, Ogg Vorbis or MP3 file under the assets folder, decoded by
// the audio backend in use when it loads. Its length is known from then on,
// even after UnloadAudioData dropped the decoded samples (they are decoded
// again when the clip is next played).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Assets.h"

namespace engine {

class AudioClip : public Asset {
  public:
    static std::vector<std::string> Extensions() { return {".wav", ".ogg", ".mp3"}; }
    static std::shared_ptr<AudioClip> LoadAsset(const std::filesystem::path& file, std::string& error);

    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int64_t samples() const { return samples_; }

    // The decoded samples for the backend in use, decoding again when they
    // were unloaded or came from another backend; null (with a logged
    // reason) when the file no longer decodes.
    const AudioClipData* data();
    bool loaded() const { return data_ != nullptr; }
    void UnloadAudioData() { data_.reset(); }

  private:
    std::filesystem::path file_;
    std::shared_ptr<AudioClipData> data_;
    std::weak_ptr<AudioBackend> decoder_;
    float length_ = 0;
    int frequency_ = 0, channels_ = 0;
    int64_t samples_ = 0;
};

}  // namespace engine
