/*
 * Holds a scene's root objects and takes in new ones.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> obj) {
    // Taken before the move below empties obj. In a loaded scene the root enters the world at
    // once, after it is listed.
    GameObject* raw = obj.get();
    raw->parent_ = nullptr;
    raw->scene_ = this;
    roots_.push_back(std::move(obj));
    GameObject::NoteHierarchyChanged();
    if (loaded_) raw->SetInWorld(true, this);
    return raw;
}

}  // namespace engine
