#pragma once
// Places the active children of a rect in a grid of equal cells: rows or
// columns first from a start corner, a fixed number of columns or rows (or as
// many as fit), with padding, spacing and an alignment of the whole block.
// The layout pass asks it to arrange before it places the children; while the
// component is disabled the children keep the places it last gave them.
#include <array>
#include <bit>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct RectOffset {
    THC_STRUCT(RectOffset)
    int left = 0, right = 0, top = 0, bottom = 0;
    static void Reflect(TypeBuilder<RectOffset>& t) {
        t.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
};

}  // namespace engine

THC_ENUM(engine::GridCorner, {"UpperLeft", engine::GridCorner::UpperLeft},
         {"UpperRight", engine::GridCorner::UpperRight}, {"LowerLeft", engine::GridCorner::LowerLeft},
         {"LowerRight", engine::GridCorner::LowerRight})
THC_ENUM(engine::GridAxis, {"Horizontal", engine::GridAxis::Horizontal},
         {"Vertical", engine::GridAxis::Vertical})
THC_ENUM(engine::GridConstraint, {"Flexible", engine::GridConstraint::Flexible},
         {"FixedColumnCount", engine::GridConstraint::FixedColumnCount},
         {"FixedRowCount", engine::GridConstraint::FixedRowCount})

namespace engine {

class GridLayoutGroup : public Component {
    THC_COMPONENT(GridLayoutGroup, Component)
  public:
    using Corner = GridCorner;
    using Axis = GridAxis;
    using Constraint = GridConstraint;

    RectOffset padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Sets the anchors, size and anchored position of every active child
    // for a rectangle of the given size.
    void ArrangeChildren(Vec2 size);
    // True when a setting differs, bit for bit, from those the children
    // were last arranged by: the layout pass arranges them again.
    bool ChangedSinceArranged() const { return !(Settings::Of(*this) == arranged_); }

    static void Reflect(TypeBuilder<GridLayoutGroup>& t) {
        t.Field("padding", &GridLayoutGroup::padding)
            .Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("startCorner", &GridLayoutGroup::startCorner)
            .Field("startAxis", &GridLayoutGroup::startAxis)
            .Field("childAlignment", &GridLayoutGroup::childAlignment)
            .Field("constraint", &GridLayoutGroup::constraint)
            .Field("constraintCount", &GridLayoutGroup::constraintCount);
    }

  private:
    struct Settings {
        std::array<int, 9> whole{};
        std::array<uint32_t, 4> sizes{};
        static Settings Of(const GridLayoutGroup& g) {
            return {{g.padding.left, g.padding.right, g.padding.top, g.padding.bottom,
                     static_cast<int>(g.startCorner), static_cast<int>(g.startAxis),
                     static_cast<int>(g.childAlignment), static_cast<int>(g.constraint), g.constraintCount},
                    {std::bit_cast<uint32_t>(g.cellSize.x), std::bit_cast<uint32_t>(g.cellSize.y),
                     std::bit_cast<uint32_t>(g.spacing.x), std::bit_cast<uint32_t>(g.spacing.y)}};
        }
        bool operator==(const Settings&) const = default;
    };
    Settings arranged_;
    std::vector<RectTransform*> children_;  // reused every pass
};

}  // namespace engine
