#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PictureHeader.h"

namespace engine {

namespace {

// SVG pictures never rasterise beyond this many pixels a side.
constexpr float kMaxRasterSide = 4096;

bool ReadMeta(const std::filesystem::path& file, float& ppu, Vec2& pivot, Border& border,
              std::string& error) {
    std::filesystem::path meta = file;
    meta += ".meta";
    auto text = ReadFile(meta);
    if (!text) return true;
    Json j = Json::parse(*text, nullptr, false, true);
    auto bad = [&](const std::string& why) {
        error = meta.filename().string() + ": " + why;
        return false;
    };
    if (!j.is_object()) return bad("expected a JSON object");
    for (auto& [key, value] : j.items()) {
        if (key == "pixelsPerUnit") {
            if (!value.is_number() || value.get<float>() <= 0) return bad("pixelsPerUnit must be above 0");
            ppu = value.get<float>();
        } else if (key == "pivot") {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                return bad("pivot must be [x, y]");
            pivot = {value[0].get<float>(), value[1].get<float>()};
        } else if (key == "border") {
            if (!value.is_array() || value.size() != 4)
                return bad("border must be [left, bottom, right, top]");
            for (auto& v : value)
                if (!v.is_number() || v.get<float>() < 0) return bad("border values must be 0 or more");
            border = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                      value[3].get<float>()};
        } else {
            return bad("unknown field \"" + key + "\"");
        }
    }
    return true;
}

// Every pixel the same colour and opacity.
bool OneColour(const Bitmap& b) {
    const size_t n = static_cast<size_t>(b.width()) * static_cast<size_t>(b.height());
    const uint8_t* p = b.data();
    for (size_t i = 1; i < n; ++i)
        if (std::memcmp(p, p + i * 4, 4) != 0) return false;
    return true;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::filesystem::path& file, std::string& error) {
    auto sprite = std::make_shared<Sprite>();
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string why;
    if (ext == ".svg") {
        if (auto text = ReadFile(file)) sprite->svgText_ = std::move(*text);
        bool readable = !sprite->svgText_.empty() && SvgNativeSize(sprite->svgText_, sprite->size_, why);
        if (readable) why = PictureSizeProblem(sprite->size_.x, sprite->size_.y);
        if (!readable || !why.empty()) {
            error = Assets::Relative(file) + ": not a readable SVG picture" +
                    (why.empty() ? "" : " (" + why + ")");
            return nullptr;
        }
    } else {
        sprite->pixels_ = DecodeImageFile(file, why);
        if (!sprite->pixels_) {
            error = Assets::Relative(file) + ": not a readable picture (" + why + ")";
            return nullptr;
        }
        sprite->size_ = {static_cast<float>(sprite->pixels_->width()),
                         static_cast<float>(sprite->pixels_->height())};
        sprite->rasterScale_ = 1;
    }
    if (!ReadMeta(file, sprite->pixelsPerUnit_, sprite->pivot_, sprite->border_, error)) return nullptr;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Bitmap> pixels, float pixelsPerUnit, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size_ = {static_cast<float>(pixels->width()), static_cast<float>(pixels->height())};
    sprite->pixels_ = std::move(pixels);
    sprite->rasterScale_ = 1;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->pivot_ = pivot;
    return sprite;
}

float Sprite::RasterScaleFor(float scale) const {
    if (!isVector()) return 1;
    if (oneColour_) return rasterScale_;
    // Steps of a quarter octave, rounded up, so a picture shown at slowly
    // changing sizes is not rasterised again every frame.
    float wanted = std::exp2(std::ceil(std::log2(std::max(scale, 1.f / 64)) * 4) / 4);
    float largest = kMaxRasterSide / std::max(size_.x, size_.y);
    wanted = std::min(wanted, largest);
    return std::max(wanted, rasterScale_);
}

const Bitmap& Sprite::PixelsFor(float scale) const {
    if (!isVector()) return *pixels_;
    const float wanted = RasterScaleFor(scale);
    if (pixels_ && wanted <= rasterScale_) return *pixels_;
    std::string error;
    auto rasterise = [&](float at) {
        const int w = std::max(1, static_cast<int>(std::lround(size_.x * at)));
        const int h = std::max(1, static_cast<int>(std::lround(size_.y * at)));
        return RasterizeSvg(svgText_, w, h, error);
    };
    std::shared_ptr<Bitmap> raster;
    if (!pixels_ && wanted > 1) {
        // Shown larger than its own size: made at its own size first, which
        // is all a picture of one colour needs (a dimmer over the whole
        // screen would otherwise hold megabytes of the same pixel).
        raster = rasterise(1);
        if (raster && OneColour(*raster)) {
            oneColour_ = true;
            rasterScale_ = 1;
            pixels_ = std::move(raster);
            KeepRemakeable();
            return *pixels_;
        }
    }
    raster = rasterise(wanted);
    if (raster && pixels_) {
        // The same bitmap object takes the finer pixels: draws queued this
        // frame point at it.
        pixels_->TakePixels(std::move(*raster));
        rasterScale_ = wanted;
    } else if (raster) {
        pixels_ = std::move(raster);
        rasterScale_ = wanted;
        KeepRemakeable();
    } else if (!pixels_) {
        Log::Error(path() + ": " + error);
        pixels_ = Bitmap::Create(1, 1);
    }
    return *pixels_;
}

void Sprite::KeepRemakeable() const {
    // Once a texture, the pixels may go: they come back from the disk cache
    // (or are rasterised again) should they be needed, at the size they had.
    pixels_->SetRemake([this](const Bitmap& b) {
        std::string error;
        if (auto again = RasterizeSvg(svgText_, b.width(), b.height(), error))
            b.PutBack(std::move(*again));
        else
            Log::Error(path() + ": " + error);
    });
}

}  // namespace engine
