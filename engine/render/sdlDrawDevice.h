#pragma once
// Draws frames with an SDL renderer (a window's, or the software renderer of
// an offscreen surface). Bitmaps become textures on first use and are
// uploaded again when their version changes; textures unused for a while are
// let go. Small pictures share atlas pages, so that runs of draws of
// different pictures use one texture; a picture that changes size moves to a
// texture of its own.
#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasPages.h"
#include "engine/render/CoverageGrid.h"
#include "engine/render/FrameRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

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
    // Draws left out since the last Clear, hidden under opaque ones.
    int hiddenCount() const { return hidden_; }
    // Whether runs of upright textured quads from one texture go to the
    // renderer as one geometry call (mirrored and turned ones are copied).
    // On by default. The software renderer turns such a run back into
    // copies, faster than one call a copy, but tints them otherwise than it
    // tints copies: there tinted quads are copied.
    void SetGeometryRuns(bool on) { geometryRuns_ = on; }
    // Pages of a quarter the area, for a device that draws a frame or two
    // and goes (a render texture's): its pictures rarely fill a whole page.
    // Only before the first picture is placed.
    void UseSmallAtlasPages();
    // For a device that draws a frame and goes: a picture with a texture of
    // its own gets it where the list first draws it and lets go of it after
    // its last draw, so that the frame never holds all its pictures' textures
    // at once. Hidden draws are not looked for (that needs every picture's
    // pixels first); what shows is the same.
    void UseTexturesOnce() { oneUse_ = true; }
    // Geometry calls made since the last Clear.
    int geometryCallCount() const { return geometryCalls_; }
    int atlasPageCount() const { return atlas_.pageCount(); }

  private:
    struct Texture {
        SDL_Texture* sdl = nullptr;
        uint32_t tint = 0xffffffffu;  // the colour and alpha last set on it
    };
    struct Entry {
        Texture own;                 // when the picture has a texture of its own
        Texture* texture = nullptr;  // &own or its atlas page
        int page = -1;
        int x = 0, y = 0;  // the picture's top-left in the texture
        uint32_t version = 0;
        int width = 0, height = 0;
        // A part of the picture that is fully opaque, in its pixels
        // (x0 == x1 when there is none).
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The box of the pixels that are not fully transparent.
        PixelBox shown;
        uint64_t lastFrame = 0;
    };
    // The bitmap's texture, uploaded if it changed; null when there is none.
    Entry* TextureFor(const Bitmap& bitmap);
    bool Upload(Entry& e, const Bitmap& bitmap);
    void Release(Entry& e);
    // Marks the commands hidden under opaque ones that follow them.
    void LeaveOutHidden(const DrawList& list);
    // How a command of the list being drawn goes.
    struct Planned {
        Entry* texture = nullptr;
        bool skip = false;     // no texture to draw it with, or hidden
        bool upright = false;  // an upright, unmirrored quad copied to `box`
        PixelBox box;
    };
    static bool CopiedWhole(const DrawCommand& c, const Planned& p);
    static PixelBox Reach(const DrawCommand& c, const Planned& p, const std::vector<DrawVertex>& vertices);
    void DrawQuad(const DrawCommand& c, const Planned& p);
    void DrawTriangles(const DrawVertex* v, int count, Entry* texture, uint32_t tint);
    void SetTint(Texture& t, uint32_t rgba);
    // Adds an upright textured quad (its pixels `box`) to the current run,
    // first drawing the run if it uses another texture.
    void AddToRun(const DrawCommand& c, const PixelBox& box, Entry& texture);
    void DrawRun();
    void Evict();
    // Lets go of the entry and its texture now, unless it is on a page.
    void LetGo(uint64_t id, Entry& e);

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
    AtlasPages atlas_;
    std::deque<Texture> pages_;    // by atlas page; entries point at them
    std::vector<uint8_t> padded_;  // a picture with its padding, for upload
    std::vector<Planned> plan_;    // kept between lists, so as not to allocate
    CoverageGrid coverage_;
    int hidden_ = 0;
    bool geometryRuns_ = true;
    bool software_ = false;  // runs take untinted quads only
    bool oneUse_ = false;
    std::unordered_map<uint64_t, size_t> lastUse_;  // bitmap id -> its last command, with oneUse_
    Texture* runTexture_ = nullptr;
    std::vector<SDL_Vertex> runVertices_;
    std::vector<int> runIndices_;
    int geometryCalls_ = 0;
};

}  // namespace engine
