#pragma once
// An object of a scene: a name, a tag, an active flag, a transform, ordered
// children and components.
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    explicit GameObject(std::string name = "GameObject", bool rectTransform = false);
    ~GameObject() override;

    // Creates an object in the active scene (or under parent), active.
    static GameObject* Create(std::string name, GameObject* parent = nullptr, bool rectTransform = false);
    // Deep copy of original with its components and data fields; references
    // that pointed inside the original's tree point inside the copy.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Vec3 position, GameObject* parent = nullptr);
    // The same copy, detached from any scene (no hooks run until it is attached).
    static std::unique_ptr<GameObject> Clone(const GameObject& original);
    // Deferred to the end of the frame; the object reads as none afterwards.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* c);
    // First active object with this name in any loaded scene.
    static GameObject* FindActive(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // A number that changes whenever the shape of the interface trees may
    // have changed: an object attached, detached, reordered or freed, an
    // object with a rect transform switched on or off, a component added or
    // freed, an interface element or canvas enabled or disabled, a rect
    // transform made. Lists derived from the tree (an interface's elements in
    // drawing order, its layout order) are rebuilt only when it has moved on.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    static void NoteHierarchyChanged() { ++hierarchyVersion_; }

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    // Null for objects without a rect transform.
    RectTransform* rectTransform() const {
        return isRect_ ? static_cast<RectTransform*>(transform_.get()) : nullptr;
    }
    void MakeRectTransform();

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Moves on whenever any object's own active flag changes: while it reads
    // as before, every object's activeSelf() does too.
    static uint64_t activeChanges() { return activeChanges_; }

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    const std::vector<GameObject*>& children() const { return childView_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const { return childView_.at(static_cast<size_t>(i)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Scene* scene() const;
    GameObject* root();
    // The object's path from its root, names joined by '/'.
    std::string path() const;

    // Direct child by name, including inactive ones.
    GameObject* FindChild(std::string_view name) const;
    // Descendant by path "A/B/C" relative to this object ("" or "." is self).
    GameObject* Find(std::string_view path) const;
    // First descendant (depth first, self excluded) with this name.
    GameObject* FindDescendant(std::string_view name, bool includeInactive = true) const;

    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        AddComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = As<T>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Self first, then descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && inWorld_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* c : childView_)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && inWorld_) return;
        GetComponents(out);
        for (GameObject* c : childView_) c->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Takes ownership of a detached object as the last (or index-th) child.
    void AttachChild(std::unique_ptr<GameObject> child, int index = -1);
    // True when the object lives in a loaded scene (templates of prefabs do not).
    bool inWorld() const { return inWorld_; }

  private:
    // The component as a T, or null. Component classes declared with
    // THC_COMPONENT are told by their chain of declared bases, which costs a
    // few pointer steps where a dynamic cast would compare type names on
    // every miss; interfaces and undeclared classes take the dynamic cast.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T> && requires { typename T::Self; }) {
            if constexpr (std::is_same_v<typename T::Self, T>) {
                T* t = c->IsA(T::StaticType()) ? static_cast<T*>(c) : nullptr;
                assert(t == dynamic_cast<T*>(c));
                return t;
            }
        }
        return dynamic_cast<T*>(c);
    }

    static inline uint64_t hierarchyVersion_ = 0;
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend class SceneLoader;
    friend class SceneManager;
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void RebuildChildView();
    // Walks the subtree after a change of the active flags or of the world.
    void UpdateActiveState();
    void SetInWorld(bool inWorld, Scene* scene);

    std::string tag_ = "Untagged";
    std::unique_ptr<Transform> transform_;
    bool isRect_ = false;
    bool activeSelf_ = true, activeInHierarchy_ = false, inWorld_ = false;
    static inline uint64_t activeChanges_ = 0;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<GameObject*> childView_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
