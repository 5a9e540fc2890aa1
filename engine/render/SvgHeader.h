#pragma once
// The size a vector picture declares on its root element, read without
// rasterising it: width="W" and height="H" as whole numbers, optionally in px.
// Anything else (units, percentages, fractions, a missing attribute) gives no
// answer, and the caller asks the rasteriser instead.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

std::optional<Vec2> SvgHeaderSize(std::string_view svgText);

}  // namespace engine
