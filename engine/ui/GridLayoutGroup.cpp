/*
 * Turns a rect size and the grid's settings into anchors, size and anchored position for each
 * active child that has a rect. ArrangeChildren records the settings, gathers the children,
 * settles columns and rows, and sizes the block of cells in use. It aligns that block inside the
 * padding and then derives each cell from the child's index. The recorded settings are what
 * ChangedSinceArranged compares with.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// How many cells of `cell` plus `gap` fit into `space`; unlimited when a
// cell takes no room.
int CellsThatFit(float space, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // A row of k cells has k - 1 gaps, so one gap is added to the space first: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small addend absorbs rounding error, and the
    // minimum of 1 keeps the result usable as a divisor.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

int CeilDiv(int n, int d) {
    return (n + d - 1) / d;
}

// 0 for left/upper, 0.5 for centre/middle, 1 for right/lower.
float AlignX(TextAnchor a) {
    // Relies on TextAnchor counting three to a row from the upper left: value 5 is column 2, row
    // 1, so AlignX gives 1 and AlignY 0.5.
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
float AlignY(TextAnchor a) {
    const int row = static_cast<int>(a) / 3;
    return static_cast<float>(row) * 0.5f;
}

}  // namespace

THC_REGISTER_COMPONENT(GridLayoutGroup)

void GridLayoutGroup::ArrangeChildren(Vec2 size) {
    // Recorded before the early return, so a grid without children also counts as arranged.
    arranged_ = Settings::Of(*this);
    children_.clear();
    for (GameObject* c : gameObject()->children())
        if (c->activeSelf() && c->rectTransform()) children_.push_back(c->rectTransform());
    const int n = static_cast<int>(children_.size());
    if (n == 0) return;

    const float innerW = size.x - static_cast<float>(padding.left + padding.right);
    const float innerH = size.y - static_cast<float>(padding.top + padding.bottom);
    int columns = 1, rows = 1;
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            rows = CeilDiv(n, columns);
            break;
        case Constraint::FixedRowCount:
            rows = fixed;
            columns = CeilDiv(n, rows);
            break;
        case Constraint::Flexible:
            columns = CellsThatFit(innerW, cellSize.x, spacing.x);
            rows = CellsThatFit(innerH, cellSize.y, spacing.y);
            break;
    }

    // Cells along the axis that fills first, and the block actually used.
    const bool horizontal = startAxis == Axis::Horizontal;
    const int perLine = horizontal ? columns : rows;
    const int lines = CeilDiv(n, perLine);
    const int usedX = horizontal ? std::clamp(columns, 1, n) : std::clamp(columns, 1, lines);
    const int usedY = horizontal ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, n);
    const float blockW = static_cast<float>(usedX) * cellSize.x + static_cast<float>(usedX - 1) * spacing.x;
    const float blockH = static_cast<float>(usedY) * cellSize.y + static_cast<float>(usedY - 1) * spacing.y;
    // Offsets from the rectangle's upper-left corner, y growing downwards.
    const float startX = static_cast<float>(padding.left) + (innerW - blockW) * AlignX(childAlignment);
    // A block larger than the inner space makes the difference negative, and a centred block then
    // overhangs both sides equally.
    const float startY = static_cast<float>(padding.top) + (innerH - blockH) * AlignY(childAlignment);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int x = horizontal ? i % perLine : i / perLine;
        int y = horizontal ? i / perLine : i % perLine;
        // Mirrors inside the used block, not the full column count: with usedX 3, column 0 becomes
        // 2.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        RectTransform& rt = *children_[static_cast<size_t>(i)];
        const float left = startX + (cellSize.x + spacing.x) * static_cast<float>(x);
        const float top = startY + (cellSize.y + spacing.y) * static_cast<float>(y);
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetSizeDelta(cellSize);
        // The position is that of the pivot, with y growing upwards: left 110, top 0, a 100 by 100
        // cell and a centred pivot give (160, -50).
        rt.SetAnchoredPosition({left + cellSize.x * rt.pivot().x, -top - cellSize.y * (1 - rt.pivot().y)});
    }
}

}  // namespace engine
