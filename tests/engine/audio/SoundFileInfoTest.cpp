// Reading a sound's length from its file headers, as the headless twin does.
#include <gtest/gtest.h>

#include "SoundBytes.h"
#include "engine/audio/SoundFileInfo.h"

using namespace engine;

namespace {

// An Ogg Vorbis stream: the identification header naming the rate, then a
// last page whose granule position counts the samples.
std::string Ogg(int rate, uint64_t samples) {
    auto page = [](uint8_t type, uint64_t granule, const std::string& packet) {
        std::string p = "OggS";
        p += '\0';
        p += static_cast<char>(type);
        audiotest::PutLE(p, granule, 8);
        p += std::string(12, '\0');  // serial, sequence, checksum
        p += '\1';
        p += static_cast<char>(packet.size());
        return p + packet;
    };
    std::string id = "\x01vorbis";
    audiotest::PutLE(id, 0, 4);  // version
    id += '\2';                  // channels
    audiotest::PutLE(id, static_cast<uint64_t>(rate), 4);
    id += std::string(14, '\0');
    return page(2, 0, id) + page(0, 0, std::string(40, 'x')) + page(4, samples, std::string(20, 'y'));
}

// An MP3 of silent MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz
// (417 bytes, 1152 samples each), after an ID3 tag and an encoder's
// information frame.
std::string Mp3(int frames) {
    std::string f = "ID3";
    f += std::string("\x04\x00\x00\x00\x00\x00\x14", 7);  // a 20-byte tag
    f += std::string(20, '\0');
    std::string frame = std::string("\xff\xfb\x90\xc0", 4) + std::string(413, '\0');
    std::string info = frame;
    info.replace(36, 4, "Xing");
    f += info;
    for (int i = 0; i < frames; ++i) f += frame;
    return f + "TAG" + std::string(125, ' ');
}

TEST(SoundFileInfo, ReadsTheLengthOfEachKind) {
    struct Case {
        const char* kind;
        std::string bytes;
        float length;
        int frequency, channels;
    };
    const Case cases[] = {
        {"wav", audiotest::Wav(8000, 1, 8000), 1.f, 8000, 1},
        {"stereo wav", audiotest::Wav(22050, 2, 11025), 0.5f, 22050, 2},
        {"cut-off wav", audiotest::Wav(8000, 1, 8000).substr(0, 44 + 4000), 0.25f, 8000, 1},
        {"ogg", Ogg(22050, 44100), 2.f, 22050, 2},
        {"mp3", Mp3(100), 100 * 1152 / 44100.f, 44100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SoundFileInfo info;
        std::string error;
        ASSERT_TRUE(ReadSoundFileInfo(c.bytes, info, error)) << error;
        EXPECT_NEAR(info.length, c.length, 1e-5);
        EXPECT_EQ(info.frequency, c.frequency);
        EXPECT_EQ(info.channels, c.channels);
    }
}

TEST(SoundFileInfo, RefusesWhatIsNoSound) {
    std::string wavWithoutData = audiotest::Wav(8000, 1, 10).substr(0, 36);
    std::string oggWithoutVorbis = "OggS" + std::string(60, '\0');
    std::string tagOnly = Mp3(0).substr(0, 30);
    // A length of 2^63 samples or more is negative in the format.
    std::string negativeLength = Ogg(22050, 1ULL << 63);
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a WAV"},
        {"hello, world", "not a WAV"},
        {wavWithoutData, "WAV file without"},
        {oggWithoutVorbis, "without a Vorbis stream"},
        {tagOnly, "MP3 file without frames"},
        {Ogg(0, 44100), "rate of 0 Hz"},
        {negativeLength, "negative sample position"},
        {audiotest::Wav(0, 1, 100), "rate of 0 Hz"},
    };
    for (auto& [bytes, reason] : cases) {
        SoundFileInfo info;
        std::string error;
        EXPECT_FALSE(ReadSoundFileInfo(bytes, info, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

}  // namespace
