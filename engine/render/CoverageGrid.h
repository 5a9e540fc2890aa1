#pragma once
// Which parts of the target are already covered by fully opaque pictures, in
// square cells of a few pixels. Drawing goes back to front through it: a
// draw whose every cell is covered by opaque draws above it cannot show and
// is left out.
#include <cstdint>
#include <vector>

namespace engine {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1), top-left origin
};

class CoverageGrid {
  public:
    static constexpr int kCell = 4;  // cell side in pixels

    // Nothing covered, over a target of w x h pixels.
    void Reset(int w, int h);
    // Whether every pixel of the box inside the target is covered (a box
    // wholly outside the target counts as covered).
    bool Covered(const PixelBox& box) const;
    // Marks the cells lying wholly inside the box as covered.
    void Cover(const PixelBox& box);

  private:
    int columns_ = 0, rows_ = 0;
    std::vector<uint8_t> cells_;
};

}  // namespace engine
