#include "engine/render/CoverageGrid.h"

#include <algorithm>

namespace engine {

void CoverageGrid::Reset(int w, int h) {
    columns_ = std::max((w + kCell - 1) / kCell, 0);
    rows_ = std::max((h + kCell - 1) / kCell, 0);
    cells_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
}

bool CoverageGrid::Covered(const PixelBox& box) const {
    // Every cell the box touches.
    const int cx0 = std::max(box.x0, 0) / kCell, cy0 = std::max(box.y0, 0) / kCell;
    const int cx1 = std::min((box.x1 + kCell - 1) / kCell, columns_),
              cy1 = std::min((box.y1 + kCell - 1) / kCell, rows_);
    for (int y = cy0; y < cy1; ++y) {
        const uint8_t* row = cells_.data() + static_cast<size_t>(y) * static_cast<size_t>(columns_);
        for (int x = cx0; x < cx1; ++x)
            if (!row[x]) return false;
    }
    return true;
}

void CoverageGrid::Cover(const PixelBox& box) {
    // Only the cells wholly inside the box.
    const int cx0 = std::max((box.x0 + kCell - 1) / kCell, 0),
              cy0 = std::max((box.y0 + kCell - 1) / kCell, 0);
    const int cx1 = std::min(box.x1 >= 0 ? box.x1 / kCell : -1, columns_),
              cy1 = std::min(box.y1 >= 0 ? box.y1 / kCell : -1, rows_);
    for (int y = cy0; y < cy1; ++y)
        std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(y) * columns_ + cx0, std::max(cx1 - cx0, 0),
                    1);
}

}  // namespace engine
