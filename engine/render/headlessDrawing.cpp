// The drawing backends of programs that never draw: the headless runner and
// the data checker link these in place of the SDL ones (sdlImageCodec,
// sdlTextRasterizer, sdlOffscreen), and so start without SDL, its image and
// font libraries and the many shared libraries behind them.
//
// What such a program needs of a picture is its size, which decides how big
// a sprite is in the world: vector pictures give the size their root element
// declares, PNG and JPEG files the size their header states, over
// transparent pixels. Nothing is rasterised, no text is laid out (it takes no
// room) and render textures keep what they hold.
#include <cstdint>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SvgHeader.h"
#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {

uint32_t BigEndian(std::string_view bytes, size_t at, int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

// Width and height from a PNG's header chunk, which always comes first.
bool PngSize(std::string_view file, int& w, int& h) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (file.size() < 24 || file.substr(0, 8) != kSignature || file.substr(12, 4) != "IHDR") return false;
    w = static_cast<int>(BigEndian(file, 16, 4));
    h = static_cast<int>(BigEndian(file, 20, 4));
    return true;
}

// Width and height from a JPEG's start-of-frame segment.
bool JpegSize(std::string_view file, int& w, int& h) {
    if (file.size() < 2 || BigEndian(file, 0, 2) != 0xffd8) return false;
    for (size_t at = 2; at + 4 <= file.size();) {
        if (static_cast<unsigned char>(file[at]) != 0xff) return false;
        const unsigned marker = static_cast<unsigned char>(file[at + 1]);
        const size_t length = BigEndian(file, at + 2, 2);
        // Frame headers: baseline, extended, progressive and lossless, Huffman or arithmetic.
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 9 > file.size()) return false;
            h = static_cast<int>(BigEndian(file, at + 5, 2));
            w = static_cast<int>(BigEndian(file, at + 7, 2));
            return true;
        }
        if (length < 2) return false;
        at += 2 + length;
    }
    return false;
}

}  // namespace

std::shared_ptr<Bitmap> DecodeImageFile(const std::filesystem::path& file, std::string& error) {
    // Only the header is read: mapping the file touches no more of it.
    MappedFile mapped(file);
    if (!mapped.ok()) {
        error = "cannot open the file";
        return nullptr;
    }
    int w = 0, h = 0;
    if (!PngSize(mapped.bytes(), w, h) && !JpegSize(mapped.bytes(), w, h)) {
        error = "not a PNG or JPEG picture";
        return nullptr;
    }
    constexpr int kMaxSide = 16384;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        error = "the picture states an impossible size";
        return nullptr;
    }
    return Bitmap::Create(w, h);
}

bool SvgNativeSize(const std::string& svgText, Vec2& size, std::string& error) {
    if (auto declared = SvgHeaderSize(svgText)) {
        size = *declared;
        return true;
    }
    error = "the picture does not declare its width and height in whole pixels";
    return false;
}

std::shared_ptr<Bitmap> RasterizeSvg(const std::string&, int, int, std::string& error) {
    error = "pictures are not drawn in a run without drawing";
    return nullptr;
}

bool SavePng(const Bitmap&, const std::filesystem::path&, std::string& error) {
    error = "pictures are not saved in a run without drawing";
    return false;
}

Vec2 TextRasterizer::Measure(const TextRequest&) {
    return {0, 0};
}

void TextRasterizer::Render(const TextRequest&, Bitmap& out) {
    out.Resize(1, 1);
}

void RenderCameraToTexture(const Camera&, RenderTexture&) {}

}  // namespace engine
