/*
 * Reads picture sizes straight from the header bytes of PNG and JPEG data, and words the refusal
 * of sizes out of range. PictureHeaderSize tries PNG, then JPEG, and returns whatever the header
 * states, zero or negative included; the range check is the separate PictureSizeProblem.
 */
#include "engine/render/PictureHeader.h"

#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

// The caller checks that at + count lies inside the data. Bytes 01 00 give 256.
uint32_t BigEndian(std::string_view bytes, size_t at, int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

// Width and height from a PNG's header chunk, which always comes first.
std::optional<PictureSize> PngSize(std::string_view file) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature (8), chunk length (4), chunk type (4) and both sides (4 each),
    // so the reads below stay in range.
    if (file.size() < 24 || file.substr(0, 8) != kSignature || file.substr(12, 4) != "IHDR")
        return std::nullopt;
    // Sides beyond 2^31 read as negative and are refused with the rest.
    return PictureSize{static_cast<int>(BigEndian(file, 16, 4)), static_cast<int>(BigEndian(file, 20, 4))};
}

// Width and height from a JPEG's start-of-frame segment.
std::optional<PictureSize> JpegSize(std::string_view file) {
    if (file.size() < 2 || BigEndian(file, 0, 2) != 0xffd8) return std::nullopt;
    for (size_t at = 2; at + 4 <= file.size();) {
        if (static_cast<unsigned char>(file[at]) != 0xff) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(file[at + 1]);
        const size_t length = BigEndian(file, at + 2, 2);
        // Frame headers: baseline, extended, progressive and lossless, Huffman or arithmetic.
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 9 > file.size()) return std::nullopt;
            return PictureSize{static_cast<int>(BigEndian(file, at + 7, 2)),
                               static_cast<int>(BigEndian(file, at + 5, 2))};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

std::string Whole(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

}  // namespace

std::optional<PictureSize> PictureHeaderSize(std::string_view file) {
    if (auto png = PngSize(file)) return png;
    return JpegSize(file);
}

std::string PictureSizeProblem(double width, double height) {
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(width >= 1 && height >= 1)) return "the picture states an impossible size";
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return "the picture is " + Whole(width) + "x" + Whole(height) + " pixels, more than " +
               std::to_string(kMaxPictureSide) + " on a side";
    return "";
}

}  // namespace engine
