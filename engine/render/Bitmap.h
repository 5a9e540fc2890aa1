#pragma once
// A picture in memory: RGBA pixels, 8 bits a channel, rows from the top. It is
// what sprites, texts and render textures hold; drawing backends upload it to
// their own textures and re-upload when the version changes.
#include <cstdint>
#include <functional>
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
    // Bytes R, G, B, A of each pixel, row after row from the top (made
    // again first when they were let go).
    uint8_t* data() { return Pixels(); }
    const uint8_t* data() const { return Pixels(); }
    int pitch() const { return width_ * 4; }
    // R, G, B, A of one pixel; (0, 0) is the top-left corner.
    const uint8_t* At(int x, int y) const { return Pixels() + (static_cast<size_t>(y) * width_ + x) * 4; }
    uint8_t* At(int x, int y) { return Pixels() + (static_cast<size_t>(y) * width_ + x) * 4; }

    // Pixels that can be made again (a picture's rasterisation, read back
    // from the disk cache) need not stay in memory once a drawing backend
    // holds them as a texture: `remake` fills the bitmap again, at its size,
    // with PutBack, whenever they are asked for after LetGoOfPixels.
    void SetRemake(std::function<void(const Bitmap&)> remake) { remake_ = std::move(remake); }
    // Frees the pixels if they can be made again; size, id and version stay.
    void LetGoOfPixels() const;
    bool holdsPixels() const { return !pixels_.empty() || width_ == 0 || height_ == 0; }
    // Puts back the same pixels that were let go (other's, of this size).
    void PutBack(Bitmap&& other) const;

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
    uint8_t* Pixels() const {
        if (pixels_.empty() && remake_) Remake();
        return pixels_.data();
    }
    void Remake() const;

    int width_, height_;
    mutable std::vector<uint8_t> pixels_;
    std::function<void(const Bitmap&)> remake_;
    uint64_t id_;
    uint32_t version_ = 0;
};

}  // namespace engine
