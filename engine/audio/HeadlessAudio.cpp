#include "engine/audio/HeadlessAudio.h"

#include "engine/audio/SoundFileInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClipData> HeadlessAudio::Decode(const std::filesystem::path& file, std::string& error) {
    // The headers tell the length: a WAV's first chunks, an Ogg's first and
    // last pages. Mapping the file reads only those, not the music's samples.
    MappedFile mapped(file);
    if (!mapped.ok()) {
        error = "cannot be read";
        return nullptr;
    }
    SoundFileInfo info;
    if (!ReadSoundFileInfo(mapped.bytes(), info, error)) return nullptr;
    auto data = std::make_shared<AudioClipData>();
    data->length = info.length;
    data->frequency = info.frequency;
    data->channels = info.channels;
    data->samples = info.samples;
    return data;
}

int HeadlessAudio::StartVoice(const AudioClipData& data, float offset, bool loop, float volume, bool paused) {
    int id = next_++;
    voices_[id] = {data.length, offset, volume, loop, paused};
    return id;
}

void HeadlessAudio::SetVoicePaused(int voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void HeadlessAudio::SetVoiceVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void InstallHeadlessAudio(Engine&) {
    Audio::UseBackend(std::make_shared<HeadlessAudio>());
}

}  // namespace engine
