#pragma once
// What a picture file's header says about its size, read without decoding
// the picture, and the largest picture the game accepts.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// No picture the game ships comes near this; a file claiming more is damaged
// or hostile, and decoding it would take gigabytes.
constexpr int kMaxPictureSide = 8192;

struct PictureSize {
    int width = 0, height = 0;
};

// The size a PNG or JPEG file's header states; none for other files.
std::optional<PictureSize> PictureHeaderSize(std::string_view file);

// Why a picture of this size is refused, or empty when it is fine.
std::string PictureSizeProblem(double width, double height);

}  // namespace engine
