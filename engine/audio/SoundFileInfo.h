#pragma once
// Reads how long a sound file plays from its headers alone, without decoding:
// WAV (any sample format, through its byte rate), Ogg Vorbis (the last
// page's sample position) and MP3 (its frames, after any ID3 tag).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct SoundFileInfo {
    float length = 0;  // seconds
    int frequency = 0, channels = 0;
    int64_t samples = 0;  // per channel
};

// False with a reason when the bytes are not a sound file of these kinds.
bool ReadSoundFileInfo(std::string_view bytes, SoundFileInfo& out, std::string& error);

}  // namespace engine
