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
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "engine/render/FrameRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SvgHeader.h"
#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {

uint32_t BigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

// Width and height from a PNG's header chunk, which always comes first.
bool PngSize(std::istream& in, int& w, int& h) {
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return false;
    if (std::string(head.begin() + 12, head.begin() + 16) != "IHDR") return false;
    w = static_cast<int>(BigEndian(&head[16], 4));
    h = static_cast<int>(BigEndian(&head[20], 4));
    return true;
}

// Width and height from a JPEG's start-of-frame segment.
bool JpegSize(std::istream& in, int& w, int& h) {
    unsigned char m[4];
    if (!in.read(reinterpret_cast<char*>(m), 2) || m[0] != 0xff || m[1] != 0xd8) return false;
    while (in.read(reinterpret_cast<char*>(m), 4)) {
        if (m[0] != 0xff) return false;
        const int marker = m[1];
        const auto length = static_cast<std::streamoff>(BigEndian(&m[2], 2));
        // Frame headers: baseline, extended, progressive and lossless, Huffman or arithmetic.
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            unsigned char f[5];
            if (!in.read(reinterpret_cast<char*>(f), 5)) return false;
            h = static_cast<int>(BigEndian(&f[1], 2));
            w = static_cast<int>(BigEndian(&f[3], 2));
            return true;
        }
        if (length < 2) return false;
        in.seekg(length - 2, std::ios::cur);
    }
    return false;
}

}  // namespace

std::shared_ptr<Bitmap> DecodeImageFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return nullptr;
    }
    int w = 0, h = 0;
    if (!PngSize(in, w, h)) {
        in.clear();
        in.seekg(0);
        if (!JpegSize(in, w, h)) {
            error = "not a PNG or JPEG picture";
            return nullptr;
        }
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
