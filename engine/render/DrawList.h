#pragma once
// One frame's drawing, in screen pixels with the origin at the top-left (the
// way the backends draw). World renderers add commands with a sort key; the
// interface adds them in hierarchy order. A command is a textured quad (any
// four corners of a rectangle, rotated or mirrored) or a small textured mesh
// for fills that are not rectangles.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Bitmap;

// Maps a 2D point of some local space to screen pixels: p' = a*x + b*y + t.
struct Affine2 {
    Vec2 a{1, 0}, b{0, 1}, t{};
    Vec2 Apply(Vec2 p) const { return a * p.x + b * p.y + t; }
};

struct DrawVertex {
    Vec2 position;  // screen pixels, top-left origin
    Vec2 uv;        // 0..1 over the texture
    uint32_t rgba = 0xffffffffu;
};

struct DrawCommand {
    uint64_t key = 0;  // world order: layer, order in layer, depth
    uint32_t sequence = 0;
    const Bitmap* texture = nullptr;  // null draws the colour alone
    Rect source;                      // part of the texture, 0..1, top-left origin (quads)
    // Corners in screen pixels for the source's top-left, top-right,
    // bottom-right and bottom-left.
    Vec2 corners[4];
    uint32_t rgba = 0xffffffffu;
    // Meshes: a range of the list's vertices, three per triangle.
    int firstVertex = -1, vertexCount = 0;
};

class DrawList {
  public:
    void Clear();
    void Quad(const Bitmap* texture, Rect source, const Vec2 (&corners)[4], Color color, uint64_t key = 0);
    // Triangles of the given vertices (three per triangle).
    void Mesh(const Bitmap* texture, const DrawVertex* vertices, int count, uint64_t key = 0);
    // Orders by key and, among equal keys, by texture so that runs of one
    // texture draw together; the first added of equal ones stays first.
    // From one frame to the next the world's order rarely changes much, so
    // sorting starts from the order of the list's previous sort.
    void SortForBatching();

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    // Number of texture changes when drawn in the current order.
    int TextureSwitches() const;

    // Key of a world renderer: sorting layer, order in layer, then depth
    // (larger z is farther and draws first).
    static uint64_t WorldKey(int layerIndex, int orderInLayer, float z);

  private:
    // What sorting compares, small so that sorting moves little memory.
    struct SortItem {
        uint64_t key;
        uint32_t texture, sequence;
        uint32_t index;  // in commands_
    };
    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    // Kept between frames so that sorting allocates nothing once warm.
    std::vector<SortItem> order_, scratch_;
    std::vector<uint32_t> previous_;  // the previous sort's order of indices
    std::vector<DrawCommand> sorted_;
};

}  // namespace engine
