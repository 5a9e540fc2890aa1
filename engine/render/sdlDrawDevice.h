#pragma once
// Draws frames with an SDL renderer (a window's, or the software renderer of
// an offscreen surface). Bitmaps become textures on first use and are
// uploaded again when their version changes; textures unused for a while are
// let go.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlDrawDevice : public DrawDevice {
  public:
    explicit SdlDrawDevice(SDL_Renderer* renderer);
    ~SdlDrawDevice() override;
    SdlDrawDevice(const SdlDrawDevice&) = delete;
    SdlDrawDevice& operator=(const SdlDrawDevice&) = delete;

    int width() const override;
    int height() const override;
    void Clear(Color color) override;
    void Draw(const DrawList& list) override;
    // Carries out the queued drawing now (SDL batches it until needed).
    void Flush();
    // The pixels drawn so far, resized to the output.
    void ReadPixels(Bitmap& out) const;
    size_t textureCount() const { return textures_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
        uint32_t tint = 0xffffffffu;  // the colour and alpha last set on the texture
    };
    // The bitmap's texture, uploaded if it changed; null when there is none.
    Entry* TextureFor(const Bitmap& bitmap);
    void DrawQuad(const DrawCommand& c, Entry* texture);
    void DrawTriangles(const DrawVertex* v, int count, Entry* texture, uint32_t tint);
    void SetTint(Entry& e, uint32_t rgba);
    void Evict();

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> textures_;
    // The entries of recently drawn bitmaps by id, in front of the map: a
    // frame draws a few textures many times over.
    struct Recent {
        uint64_t id = 0;
        Entry* entry = nullptr;
    };
    std::array<Recent, 64> recent_{};
    uint64_t frame_ = 0;
};

}  // namespace engine
