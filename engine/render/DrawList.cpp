#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/render/Bitmap.h"

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
}

void DrawList::Quad(const Bitmap* texture, Rect source, const Vec2 (&corners)[4], Color color, uint64_t key) {
    DrawCommand& c = commands_.emplace_back();
    c.key = key;
    c.sequence = static_cast<uint32_t>(commands_.size() - 1);
    c.texture = texture;
    c.source = source;
    std::memcpy(c.corners, corners, sizeof c.corners);
    c.rgba = color.ToRGBA8();
}

void DrawList::Mesh(const Bitmap* texture, const DrawVertex* vertices, int count, uint64_t key) {
    if (count < 3) return;
    DrawCommand& c = commands_.emplace_back();
    c.key = key;
    c.sequence = static_cast<uint32_t>(commands_.size() - 1);
    c.texture = texture;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = count - count % 3;
    vertices_.insert(vertices_.end(), vertices, vertices + c.vertexCount);
}

void DrawList::SortForBatching() {
    std::sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.key != b.key) return a.key < b.key;
        uint64_t ta = a.texture ? a.texture->id() : 0, tb = b.texture ? b.texture->id() : 0;
        if (ta != tb) return ta < tb;
        return a.sequence < b.sequence;
    });
}

int DrawList::TextureSwitches() const {
    int switches = 0;
    const Bitmap* last = nullptr;
    for (size_t i = 0; i < commands_.size(); ++i) {
        if (i == 0 || commands_[i].texture != last) ++switches;
        last = commands_[i].texture;
    }
    return switches;
}

uint64_t DrawList::WorldKey(int layerIndex, int orderInLayer, float z) {
    // Larger z is farther: it must come first, so the depth bits are the
    // order-preserving image of -z.
    uint32_t bits = std::bit_cast<uint32_t>(-z);
    bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    uint64_t order =
        static_cast<uint64_t>(static_cast<uint32_t>(std::clamp(orderInLayer, -32768, 32767) + 32768));
    return (static_cast<uint64_t>(layerIndex & 0xff) << 48) | (order << 32) | bits;
}

}  // namespace engine
