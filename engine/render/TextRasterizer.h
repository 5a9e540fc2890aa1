#pragma once
// Lays out and draws text with the fonts of FontLibrary: lines split at line
// breaks and, when a width is given, wrapped between words (a word longer
// than the width breaks between characters); each run of characters takes
// the first font that has its glyphs. The result is white glyphs over
// transparency, tinted when drawn.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

struct TextRequest {
    std::string text;  // UTF-8
    int pixelSize = 14;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 leaves lines as long as they are
    int align = 0;      // lines inside the block: 0 left, 1 centre, 2 right
    float lineSpacing = 1;
    bool operator==(const TextRequest&) const = default;
};

class TextRasterizer {
  public:
    // Pixel size of the laid-out block.
    static Vec2 Measure(const TextRequest& request);
    // Draws the block into out, which takes its size (at least 1 x 1).
    static void Render(const TextRequest& request, Bitmap& out);
};

}  // namespace engine
