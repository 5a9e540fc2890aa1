#pragma once
// A soft blur for panel backgrounds: a gaussian in two separable passes,
// across the rows and then down the columns. It works on a still (a render
// texture drawn once), not per frame.
#include "engine/render/Bitmap.h"

namespace engine {

class Blur {
  public:
    // One pass into dst (resized to src): horizontal or vertical. The kernel
    // spans radius pixels to each side; edge pixels repeat outward.
    static void Pass(const Bitmap& src, Bitmap& dst, int radius, bool horizontal);
    // Both passes in place, through a temporary bitmap.
    static void Apply(Bitmap& pixels, int radius);
};

}  // namespace engine
