/*
 * Blurs along one axis at a time with integer weights; Apply goes through a temporary and back.
 * Pass reads src while it writes dst, so the two must be different bitmaps.
 */
#include "engine/render/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void Blur::Pass(const Bitmap& src, Bitmap& dst, int radius, bool horizontal) {
    int w = src.width(), h = src.height();
    if (dst.width() != w || dst.height() != h) dst.Resize(w, h);
    radius = std::max(radius, 0);
    // Gaussian weights with sigma = radius / 2, in fixed point summing to 2^16.
    std::vector<uint32_t> weights(static_cast<size_t>(radius) * 2 + 1);
    // The floor of 0.5 avoids dividing by zero at radius 0, where the single weight becomes 65536
    // and the pass is a plain copy.
    float sigma = std::max(radius / 2.f, 0.5f), total = 0;
    std::vector<float> raw(weights.size());
    for (int i = -radius; i <= radius; ++i)
        total += raw[i + radius] = std::exp(-(i * i) / (2 * sigma * sigma));
    uint32_t sum = 0;
    for (size_t i = 0; i < raw.size(); ++i)
        sum += weights[i] = static_cast<uint32_t>(raw[i] / total * 65536.f);
    // Truncation makes the weights fall short, so the centre takes the remainder; a flat area of
    // 200 then stays exactly 200.
    weights[static_cast<size_t>(radius)] += 65536 - sum;

    int lines = horizontal ? h : w, length = horizontal ? w : h;
    for (int line = 0; line < lines; ++line)
        for (int i = 0; i < length; ++i) {
            // Starting at half of 65536 makes the final shift round to nearest instead of down.
            uint32_t acc[4] = {32768, 32768, 32768, 32768};
            for (int k = -radius; k <= radius; ++k) {
                // With radius 2, pixel 0 reads pixels 0, 0, 0, 1, 2.
                int j = std::clamp(i + k, 0, length - 1);
                const uint8_t* p = horizontal ? src.At(j, line) : src.At(line, j);
                uint32_t wk = weights[static_cast<size_t>(k + radius)];
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * wk;
            }
            uint8_t* out = horizontal ? dst.At(i, line) : dst.At(line, i);
            for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(std::min<uint32_t>(acc[c] >> 16, 255));
        }
    dst.MarkChanged();
}

void Blur::Apply(Bitmap& pixels, int radius) {
    Bitmap temp(pixels.width(), pixels.height());
    Pass(pixels, temp, radius, true);
    Pass(temp, pixels, radius, false);
}

}  // namespace engine
