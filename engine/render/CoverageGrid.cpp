/*
 * Stores each row as whole 64-bit words, so Covered and Cover work on up to 64 pixels at once:
 * Clip trims the box, SpanOf makes masks for its end words, and the words between are tested or
 * filled whole. Before Reset the grid has no size, so every box counts as covered.
 */
#include "engine/render/CoverageGrid.h"

#include <algorithm>

namespace engine {

namespace {

// Bits [from, to) of a word, 0 <= from < to <= 64.
uint64_t Bits(int from, int to) {
    // Shifting a 64-bit value by 64 is undefined, hence the separate case.
    const uint64_t high = to == 64 ? ~uint64_t{0} : (uint64_t{1} << to) - 1;
    return high & ~((uint64_t{1} << from) - 1);
}

}  // namespace

void CoverageGrid::Reset(int w, int h) {
    width_ = std::max(w, 0);
    height_ = std::max(h, 0);
    // Rounds up: a row of 65 pixels takes 2 words.
    words_ = (static_cast<size_t>(width_) + 63) / 64;
    bits_.assign(words_ * static_cast<size_t>(height_), 0);
}

bool CoverageGrid::Clip(const PixelBox& box, PixelBox& out) const {
    out = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_), std::min(box.y1, height_)};
    return out.x0 < out.x1 && out.y0 < out.y1;
}

CoverageGrid::Span CoverageGrid::SpanOf(const PixelBox& b) {
    // Needs a clipped, non-empty box. For x 10 to 70 it gives words 0 and 1, with bits 10-63 and
    // 0-5; using x1 - 1 keeps a box that ends at 64 inside word 0.
    Span s{b.x0 / 64, (b.x1 - 1) / 64, Bits(b.x0 % 64, 64), Bits(0, (b.x1 - 1) % 64 + 1)};
    // Within a single word both ends apply, so the masks are intersected.
    if (s.first == s.last) s.firstMask &= s.lastMask, s.lastMask = s.firstMask;
    return s;
}

bool CoverageGrid::Covered(const PixelBox& box) const {
    PixelBox b;
    if (!Clip(box, b)) return true;
    const Span s = SpanOf(b);
    for (int y = b.y0; y < b.y1; ++y) {
        const uint64_t* row = bits_.data() + static_cast<size_t>(y) * words_;
        if ((row[s.first] & s.firstMask) != s.firstMask || (row[s.last] & s.lastMask) != s.lastMask)
            return false;
        for (int w = s.first + 1; w < s.last; ++w)
            if (row[w] != ~uint64_t{0}) return false;
    }
    return true;
}

void CoverageGrid::Cover(const PixelBox& box) {
    PixelBox b;
    if (!Clip(box, b)) return;
    const Span s = SpanOf(b);
    for (int y = b.y0; y < b.y1; ++y) {
        uint64_t* row = bits_.data() + static_cast<size_t>(y) * words_;
        row[s.first] |= s.firstMask;
        row[s.last] |= s.lastMask;
        for (int w = s.first + 1; w < s.last; ++w) row[w] = ~uint64_t{0};
    }
}

}  // namespace engine
