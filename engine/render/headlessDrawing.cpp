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
#include "engine/core/Files.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/SvgHeader.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

std::shared_ptr<Bitmap> DecodeImageFile(const std::filesystem::path& file, std::string& error) {
    // Only the header is read: mapping the file touches no more of it.
    MappedFile mapped(file);
    if (!mapped.ok()) {
        error = "cannot open the file";
        return nullptr;
    }
    const auto size = PictureHeaderSize(mapped.bytes());
    if (!size) {
        error = "not a PNG or JPEG picture";
        return nullptr;
    }
    error = PictureSizeProblem(size->width, size->height);
    if (!error.empty()) return nullptr;
    return Bitmap::Create(size->width, size->height);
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
