/*
 * Adds each renderer to one shared list on enable, drops it on disable, and builds its sort key
 * from layer, order and depth.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

// The list holds bare pointers, so OnDisable must run before the renderer is destroyed.
void Renderer::OnEnable() {
    Registry().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Registry(), this);
}

uint64_t Renderer::SortKey() const {
    return DrawList::WorldKey(SortingLayers::IndexOf(sortingLayerName), sortingOrder,
                              transform().position().z);
}

}  // namespace engine
