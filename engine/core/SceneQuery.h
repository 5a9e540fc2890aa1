#pragma once
// Every component of a type in the loaded scenes, for the game code that
// looks over a whole level at once (all queues, all counters, all shops).
// The order is the scenes' order (the active one, then the persistent one),
// their root objects in order, and each root's tree depth first with an
// object's own components before its children's: the order
// GetComponentsInChildren visits, so a loop written on it keeps its order.
// T may be a component class or an interface some components implement.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// In one scene; inactive objects only when asked.
template <class T>
void ComponentsInScene(const Scene& scene, std::vector<T*>& out, bool includeInactive = false) {
    for (GameObject* root : scene.GetRootGameObjects()) root->GetComponentsInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> ComponentsInScene(const Scene& scene, bool includeInactive = false) {
    std::vector<T*> out;
    ComponentsInScene(scene, out, includeInactive);
    return out;
}

// In every loaded scene of the running engine.
template <class T>
std::vector<T*> ComponentsInScenes(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : Engine::Get().scenes()) ComponentsInScene(*scene, out, includeInactive);
    return out;
}

}  // namespace engine
