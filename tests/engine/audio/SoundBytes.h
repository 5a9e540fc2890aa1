#pragma once
// Sound files made in memory for the audio tests.
#include <cstdint>
#include <string>

namespace audiotest {

inline void PutLE(std::string& s, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xff);
}

// A 16-bit PCM WAV of silence.
inline std::string Wav(int rate, int channels, int frames) {
    uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    std::string s = "RIFF";
    PutLE(s, 36 + data, 4);
    s += "WAVEfmt ";
    PutLE(s, 16, 4);
    PutLE(s, 1, 2);  // PCM
    PutLE(s, static_cast<uint64_t>(channels), 2);
    PutLE(s, static_cast<uint64_t>(rate), 4);
    PutLE(s, static_cast<uint64_t>(rate * channels * 2), 4);
    PutLE(s, static_cast<uint64_t>(channels * 2), 2);
    PutLE(s, 16, 2);
    s += "data";
    PutLE(s, data, 4);
    return s + std::string(data, '\0');
}

}  // namespace audiotest
