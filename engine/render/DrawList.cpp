#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/render/Bitmap.h"

namespace engine {

namespace {

// Sorts in place by moving items back one by one, which is fast on a nearly
// sorted list; gives up (leaving some order of the same items) once more
// than `budget` moves were needed.
template <class T, class Less>
bool InsertionSortWithin(std::vector<T>& v, Less less, size_t budget) {
    size_t moves = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        if (!less(v[i], v[i - 1])) continue;
        T item = v[i];
        size_t j = i;
        do {
            v[j] = v[j - 1];
            --j;
        } while (j > 0 && less(item, v[j - 1]) && ++moves <= budget);
        v[j] = item;
        if (moves > budget) return false;
    }
    return true;
}

}  // namespace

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
    const size_t n = commands_.size();
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const DrawCommand& c = commands_[i];
        // Texture ids beyond 32 bits only batch less well; the order stays exact.
        uint64_t id = c.texture ? c.texture->id() : 0;
        order_[i] = {c.key, static_cast<uint32_t>(std::min<uint64_t>(id, UINT32_MAX)), c.sequence,
                     static_cast<uint32_t>(i)};
    }
    auto less = [](const SortItem& a, const SortItem& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.sequence < b.sequence;
    };
    // The items are all different, so whatever order sorting starts from,
    // it ends in the same one.
    bool sorted = false;
    if (previous_.size() == n) {
        scratch_.resize(n);
        for (size_t i = 0; i < n; ++i) scratch_[i] = order_[previous_[i]];
        order_.swap(scratch_);
        sorted = InsertionSortWithin(order_, less, n);
    }
    if (!sorted) std::sort(order_.begin(), order_.end(), less);
    previous_.resize(n);
    for (size_t i = 0; i < n; ++i) previous_[i] = order_[i].index;
    sorted_.resize(n);
    for (size_t i = 0; i < n; ++i) sorted_[i] = commands_[order_[i].index];
    commands_.swap(sorted_);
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
