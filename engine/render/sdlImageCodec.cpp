// Picture files through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstddef>
#include <cstring>

#include "engine/core/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/SvgHeader.h"

namespace engine {

namespace {

// Takes ownership of the surface and frees it whether or not the conversion works, so a caller
// must not touch it afterwards. A null surface counts as a failed load, which lets callers pass a
// loader's result in unchecked.
std::shared_ptr<Bitmap> FromSurface(SDL_Surface* surface, std::string& error) {
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    auto bitmap = Bitmap::Create(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad a surface's rows, so its pitch can differ from the
    // bitmap's.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bitmap->At(0, y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(bitmap->pitch()));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

// The stream reads the string's own memory without copying it, so the text must outlive the
// stream; both users close it before they return.
SDL_RWops* ReadText(const std::string& text) {
    return SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
}

}  // namespace

std::shared_ptr<Bitmap> DecodeImageFile(const std::filesystem::path& file, std::string& error) {
    // The header's size is checked before anything is decoded: a few bytes
    // can claim a picture of gigabytes.
    {
        MappedFile mapped(file);
        if (!mapped.ok()) {
            error = "cannot open the file";
            return nullptr;
        }
        // A header that gives no size is not an error here: the file still goes to IMG_Load, and
        // the decoded size is checked instead.
        if (auto size = PictureHeaderSize(mapped.bytes())) {
            error = PictureSizeProblem(size->width, size->height);
            if (!error.empty()) return nullptr;
        }
    }
    auto bitmap = FromSurface(IMG_Load(file.string().c_str()), error);
    if (bitmap) error = PictureSizeProblem(bitmap->width(), bitmap->height());
    // After a successful decode the size check has overwritten error, so text left in it by the
    // caller cannot turn success into failure.
    return error.empty() ? bitmap : nullptr;
}

bool SvgNativeSize(const std::string& svgText, Vec2& size, std::string& error) {
    // Most pictures say their size on their root element; rasterising a whole
    // picture only to learn it made loading a level several times slower.
    if (auto declared = SvgHeaderSize(svgText)) {
        size = *declared;
        return true;
    }
    // IMG_LoadSVG_RW leaves the stream open, hence the separate close.
    SDL_RWops* rw = ReadText(svgText);
    SDL_Surface* s = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!s) {
        error = IMG_GetError();
        return false;
    }
    size = {static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    return true;
}

// The time spent is tallied for cache hits and failures too, and a failed attempt still counts as
// rasterised.
std::shared_ptr<Bitmap> RasterizeSvg(const std::string& svgText, int width, int height, std::string& error) {
    PictureCache::Tally& tally = PictureCache::tally();
    const auto started = std::chrono::steady_clock::now();
    auto bitmap = PictureCache::Find(svgText, width, height);
    if (bitmap) {
        ++tally.fromDisk;
    } else {
        SDL_RWops* rw = ReadText(svgText);
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
        bitmap = FromSurface(s, error);
        // Lookups ask by the requested width and height, so a result of any other size is returned
        // but not stored.
        if (bitmap && bitmap->width() == width && bitmap->height() == height)
            PictureCache::Store(svgText, *bitmap);
        ++tally.rasterised;
    }
    tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file, std::string& error) {
    // The surface borrows the bitmap's pixels, so freeing it leaves them alone; the cast is there
    // because SDL takes a non-const pointer.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.data()), bitmap.width(),
                                           bitmap.height(), 32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) error = file.string() + ": " + IMG_GetError();
    return rc == 0;
}

}  // namespace engine
