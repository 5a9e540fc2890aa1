#pragma once
// A picture in memory: RGBA pixels, 8 bits a channel, rows from the top. It is
// what sprites, texts and render textures hold; drawing backends upload it to
// their own textures and re-upload when the version changes.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Bitmap {
  public:
    Bitmap(int width, int height);
    static std::shared_ptr<Bitmap> Create(int width, int height) {
        return std::make_shared<Bitmap>(width, height);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes R, G, B, A of each pixel, row after row from the top.
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    int pitch() const { return width_ * 4; }
    // R, G, B, A of one pixel; (0, 0) is the top-left corner.
    const uint8_t* At(int x, int y) const {
        return pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    }
    uint8_t* At(int x, int y) { return pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4; }

    // Unique for the run; the drawing backends key their textures by it.
    uint64_t id() const { return id_; }
    // Bumped by whoever changes the pixels, so backends upload them again.
    uint32_t version() const { return version_; }
    void MarkChanged() { ++version_; }
    // Keeps the memory, changes the size; contents become transparent.
    void Resize(int width, int height);
    // Takes the other bitmap's size and pixels, keeping this one's id, so
    // that whoever points at this bitmap sees the new pixels.
    void TakePixels(Bitmap&& other);

  private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    uint32_t version_ = 0;
};

}  // namespace engine
