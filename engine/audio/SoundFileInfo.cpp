/*
 * Works out a sound's rate, channels, sample count and length from its headers, without decoding
 * any samples. ReadSoundFileInfo picks a reader by the leading bytes; the reader walks its format
 * through Bytes and leaves the length to Finish. On failure the result is false with the reason in
 * error, and the output may be partly filled.
 */
#include "engine/audio/SoundFileInfo.h"

#include <algorithm>

namespace engine {
namespace {

// No sound format goes near this many samples a second; a rate beyond it is
// a damaged header.
constexpr uint32_t kMaxRate = 1'000'000;

// Little- and big-endian reads that never pass the end of the bytes.
struct Bytes {
    std::string_view b;
    // Subtracting after the first test keeps huge values from wrapping round, which at + n could
    // do.
    bool Has(size_t at, size_t n) const { return at <= b.size() && n <= b.size() - at; }
    // Does no range check, so callers ask Has first. The cast keeps a byte of 0x80 or more from
    // turning negative.
    uint32_t U8(size_t at) const { return static_cast<unsigned char>(b[at]); }
    uint32_t LE16(size_t at) const { return U8(at) | U8(at + 1) << 8; }
    uint32_t LE32(size_t at) const { return LE16(at) | LE16(at + 2) << 16; }
    uint64_t LE64(size_t at) const { return LE32(at) | static_cast<uint64_t>(LE32(at + 4)) << 32; }
    uint32_t BE32(size_t at) const { return U8(at) << 24 | U8(at + 1) << 16 | U8(at + 2) << 8 | U8(at + 3); }
    bool Tag(size_t at, std::string_view t) const { return Has(at, t.size()) && b.substr(at, t.size()) == t; }
};

void Finish(SoundFileInfo& out) {
    // Divides in double and narrows last; 66150 samples at 44100 Hz give 1.5 seconds. A rate of 0
    // gives length 0.
    out.length = out.frequency > 0 ? static_cast<float>(static_cast<double>(out.samples) / out.frequency) : 0;
}

bool ReadWav(const Bytes& f, SoundFileInfo& out, std::string& error) {
    uint32_t byteRate = 0, blockAlign = 0;
    bool haveFormat = false;
    size_t fmtAt = 0;
    // Chunks start after the 12 bytes of "RIFF", size and "WAVE"; each has a four-byte tag and a
    // four-byte size before its body.
    for (size_t at = 12; f.Has(at, 8);) {
        uint32_t size = f.LE32(at + 4);
        size_t body = at + 8;
        if (f.Tag(at, "fmt ") && f.Has(body, 16)) {
            out.channels = static_cast<int>(f.LE16(body + 2));
            out.frequency = static_cast<int>(f.LE32(body + 4));
            fmtAt = body;
            byteRate = f.LE32(body + 8);
            blockAlign = f.LE16(body + 12);
            haveFormat = true;
        } else if (f.Tag(at, "data")) {
            if (!haveFormat) break;
            // A stated rate of 2^31 or more turns negative as an int, so the lower test catches
            // it; the message reads the header again to show the unsigned value.
            if (out.frequency <= 0 || out.frequency > static_cast<int>(kMaxRate)) {
                error = "a WAV file that states a rate of " + std::to_string(f.LE32(fmtAt + 4)) + " Hz";
                return false;
            }
            if (blockAlign == 0 || byteRate == 0) break;
            // A cut-off file plays what it holds.
            uint64_t held = std::min<uint64_t>(size, f.b.size() - body);
            // A block holds one sample for every channel, so this counts per channel: 176400 bytes
            // of 16-bit stereo, at 4 bytes a block, are 44100 samples.
            out.samples = static_cast<int64_t>(held / blockAlign);
            Finish(out);
            return true;
        }
        // Chunks are padded to an even length: a body of 5 bytes at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
        if (at < body) break;  // size overflowed
    }
    error = "a WAV file without a usable format and data chunk";
    return false;
}

bool ReadOgg(const Bytes& f, SoundFileInfo& out, std::string& error) {
    // The identification header names the rate; the last page's granule
    // position counts the samples.
    size_t id = f.b.find("\x01vorbis");
    if (id == std::string_view::npos || !f.Has(id, 16)) {
        error = "an Ogg file without a Vorbis stream";
        return false;
    }
    // The seven marker bytes and a four-byte version come first, which puts the channel count at
    // 11 and the rate at 12.
    out.channels = static_cast<int>(f.U8(id + 11));
    const uint32_t rate = f.LE32(id + 12);
    if (rate == 0 || rate > kMaxRate) {
        error = "an Ogg file whose Vorbis stream states a rate of " + std::to_string(rate) + " Hz";
        return false;
    }
    out.frequency = static_cast<int>(rate);
    // Searches from the end, so only the file's tail is normally read. The position is the eight
    // bytes from offset 6, hence the 14 bytes asked for.
    size_t last = f.b.rfind("OggS");
    if (last == std::string_view::npos || !f.Has(last, 14)) {
        error = "an Ogg file without pages";
        return false;
    }
    // All ones: no packet ends on the page. Other positions of 2^63 or more
    // are negative in the format and no real stream holds them.
    uint64_t granule = f.LE64(last + 6);
    if (granule != ~0ULL && granule >> 63) {
        error = "an Ogg file whose last page states a negative sample position";
        return false;
    }
    // An unknown position still succeeds, with zero samples and so zero length.
    out.samples = granule == ~0ULL ? 0 : static_cast<int64_t>(granule);
    Finish(out);
    return true;
}

bool ReadMp3(const Bytes& f, SoundFileInfo& out, std::string& error) {
    // Rows are MPEG-1, MPEG-2 and MPEG-2.5; columns follow the header's rate index.
    static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    static const int kKbps[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 layers II, III
    };
    size_t at = 0;
    if (f.Tag(0, "ID3") && f.Has(0, 10)) {
        // ID3 sizes carry seven bits a byte, so bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257. The audio
        // then starts at 267, or at 277 when the flag announces a ten-byte footer.
        uint32_t size =
            (f.U8(6) & 0x7f) << 21 | (f.U8(7) & 0x7f) << 14 | (f.U8(8) & 0x7f) << 7 | (f.U8(9) & 0x7f);
        at = 10 + size + ((f.U8(5) & 0x10) ? 10 : 0);
    }
    int64_t frames = 0;
    for (bool first = true; f.Has(at, 4); first = false) {
        uint32_t h = f.BE32(at);
        uint32_t version = h >> 19 & 3, layer = h >> 17 & 3, rateIndex = h >> 10 & 3,
                 kbpsIndex = h >> 12 & 15;
        // Besides finding the end, these tests keep the table indices in range and the bit rate
        // above zero, so every accepted frame has a size and the loop moves on.
        if ((h >> 21) != 0x7ff || version == 1 || layer == 0 || rateIndex == 3 || kbpsIndex == 0 ||
            kbpsIndex == 15)
            break;  // not a frame: the end of the audio (or a trailing tag)
        bool mpeg1 = version == 3;
        int rate = kRates[mpeg1 ? 0 : version == 2 ? 1 : 2][rateIndex];
        int layerNo = 4 - static_cast<int>(layer);  // 1, 2 or 3
        int kbps = kKbps[mpeg1 ? layerNo - 1 : (layerNo == 1 ? 3 : 4)][kbpsIndex];
        int padding = static_cast<int>(h >> 9 & 1);
        int samples = layerNo == 1 ? 384 : (layerNo == 3 && !mpeg1 ? 576 : 1152);
        size_t size = layerNo == 1 ? static_cast<size_t>((12000 * kbps / rate + padding) * 4)
                                   : static_cast<size_t>(samples / 8 * 1000 * kbps / rate + padding);
        // An encoder's information frame at the start holds no sound.
        std::string_view head = f.b.substr(at, std::min(size, f.b.size() - at));
        bool info = first && (head.find("Xing") != std::string_view::npos ||
                              head.find("Info") != std::string_view::npos);
        if (!info) {
            // Adding up frame by frame keeps the count right when the bit rate varies.
            out.samples += samples;
            ++frames;
        }
        out.frequency = rate;
        out.channels = (h >> 6 & 3) == 3 ? 1 : 2;
        // A last frame cut off by the end of the file still counts; the position then lies past
        // the end and Has stops the loop.
        at += size;
    }
    if (frames == 0) {
        error = "an MP3 file without frames";
        return false;
    }
    Finish(out);
    return true;
}

}  // namespace

bool ReadSoundFileInfo(std::string_view bytes, SoundFileInfo& out, std::string& error) {
    // Clears old values first, since ReadMp3 adds to the sample count.
    out = {};
    Bytes f{bytes};
    if (f.Tag(0, "RIFF") && f.Tag(8, "WAVE")) return ReadWav(f, out, error);
    if (f.Tag(0, "OggS")) return ReadOgg(f, out, error);
    // An MP3 without a tag starts straight at a frame, whose first eleven bits are all set.
    if (f.Tag(0, "ID3") || (f.Has(0, 2) && f.U8(0) == 0xff && (f.U8(1) & 0xe0) == 0xe0))
        return ReadMp3(f, out, error);
    error = "not a WAV, Ogg Vorbis or MP3 file";
    return false;
}

}  // namespace engine
