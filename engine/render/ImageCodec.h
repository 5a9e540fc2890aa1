#pragma once
// Reading and writing picture files: PNG and JPEG decoding, SVG
// rasterisation at any scale, PNG writing.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

// A PNG or JPEG file's pixels; null with the reason on failure.
std::shared_ptr<Bitmap> DecodeImageFile(const std::filesystem::path& file, std::string& error);
// The SVG's own size in pixels; false with the reason when it cannot be read.
bool SvgNativeSize(const std::string& svgText, Vec2& size, std::string& error);
// Rasterises the SVG at width x height pixels.
std::shared_ptr<Bitmap> RasterizeSvg(const std::string& svgText, int width, int height, std::string& error);
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file, std::string& error);

}  // namespace engine
