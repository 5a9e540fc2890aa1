/*
 * Holds pixels that can be dropped and rebuilt on demand: after LetGoOfPixels the next access
 * through Pixels runs Remake, whose function hands them over with PutBack. That round trip leaves
 * the version alone, while Resize and TakePixels raise it.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextBitmapId{1};
}

Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0),
      id_(nextBitmapId++) {}

void Bitmap::LetGoOfPixels() const {
    // Swapping with an empty vector gives up the capacity, which clear() would keep.
    if (remake_) std::vector<uint8_t>().swap(pixels_);
}

void Bitmap::Remake() const {
    const size_t size = static_cast<size_t>(width_) * height_ * 4;
    if (size == 0) return;
    remake_(*this);
    // Whatever the remake did, the bitmap keeps its size.
    if (pixels_.size() != size) pixels_.assign(size, 0);
}

void Bitmap::PutBack(Bitmap&& other) const {
    if (other.width_ == width_ && other.height_ == height_) pixels_ = std::move(other.pixels_);
}

void Bitmap::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    MarkChanged();
}

void Bitmap::TakePixels(Bitmap&& other) {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = std::move(other.pixels_);
    // The source's size drops to zero to match its emptied buffer.
    other.width_ = other.height_ = 0;
    MarkChanged();
}

}  // namespace engine
