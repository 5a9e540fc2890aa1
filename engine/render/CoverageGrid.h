#pragma once
// Which pixels of the target are already covered by fully opaque pictures,
// a bit each. Drawing goes back to front through it: a draw whose every
// pixel is covered by opaque draws above it cannot show and is left out.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1), top-left origin
};

class CoverageGrid {
  public:
    // Nothing covered, over a target of w x h pixels.
    void Reset(int w, int h);
    // Whether every pixel of the box inside the target is covered (a box
    // wholly outside the target counts as covered).
    bool Covered(const PixelBox& box) const;
    void Cover(const PixelBox& box);

  private:
    // The box's part inside the target; false when there is none.
    bool Clip(const PixelBox& box, PixelBox& out) const;
    // The words of a row a box spans, and the bits it takes of the first
    // and the last.
    struct Span {
        int first, last;
        uint64_t firstMask, lastMask;
    };
    static Span SpanOf(const PixelBox& clipped);
    int width_ = 0, height_ = 0;
    size_t words_ = 0;  // 64-bit words a row
    std::vector<uint64_t> bits_;
};

}  // namespace engine
