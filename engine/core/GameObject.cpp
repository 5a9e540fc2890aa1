/*
 * Keeps the tree of scene objects and turns changes in it into component hooks. A parent, or the
 * scene for a root, owns each object placed in the world; attaching one passes world and scene
 * down its subtree, and a walk from parent to child then works out who is active and runs Awake,
 * OnEnable or OnDisable. Copies are built as detached trees, get their fields once the whole tree
 * exists, and only then enter the world. Searches walk the same tree depth first, and changes to
 * its shape move a global version number on.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace engine {

// isRect_ must agree with the type made here, because rectTransform() casts on the strength of
// that flag alone.
GameObject::GameObject(std::string name, bool rectTransform) : isRect_(rectTransform) {
    name_ = std::move(name);
    if (rectTransform)
        transform_ = std::make_unique<RectTransform>(this);
    else
        transform_ = std::make_unique<Transform>(this);
}

GameObject::~GameObject() {
    // Children and components go first; their handles read as none from now.
    children_.clear();
    // Cleared by hand, as members are otherwise destroyed in reverse order of declaration, which
    // would free the components before the children.
    components_.clear();
    NoteHierarchyChanged();
}

GameObject* GameObject::Create(std::string name, GameObject* parent, bool rectTransform) {
    auto obj = std::make_unique<GameObject>(std::move(name), rectTransform);
    GameObject* raw = obj.get();
    if (parent)
        parent->AttachChild(std::move(obj));
    else
        Engine::Get().activeScene()->AddRoot(std::move(obj));
    return raw;
}

// Swaps in a new transform that takes over the local position, rotation and scale. The old one is
// freed, so a pointer or reference to it must not be kept across this call.
void GameObject::MakeRectTransform() {
    if (isRect_) return;
    auto rt = std::make_unique<RectTransform>(this);
    rt->pos_ = transform_->pos_;
    rt->rot_ = transform_->rot_;
    rt->scale_ = transform_->scale_;
    transform_ = std::move(rt);
    isRect_ = true;
    transform_->Invalidate();
    NoteHierarchyChanged();
}

Scene* GameObject::scene() const {
    return scene_;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

// childView_ mirrors children_ as plain pointers in the same order, so each change to children_
// has to be followed by this call.
void GameObject::RebuildChildView() {
    NoteHierarchyChanged();
    childView_.clear();
    childView_.reserve(children_.size());
    for (auto& c : children_) childView_.push_back(c.get());
}

// The parent link and child view are set before SetInWorld, since that may run hooks, and the
// active state is worked out from the parent's.
void GameObject::AttachChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    if (index < 0 || index > static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    RebuildChildView();
    raw->transform_->Invalidate();
    raw->SetInWorld(inWorld_, scene_);
}

// Hands ownership to the caller, or returns null when child is not a direct child. Scene and
// active flags keep their old values until the object is attached again, so a move between two
// active parents runs no OnDisable or OnEnable.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    RebuildChildView();
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // World values are read before the move, as they depend on the old parent.
    Vec3 wp = transform_->position();
    Quat wr = transform_->rotation();
    Vec3 ws = transform_->lossyScale();
    std::unique_ptr<GameObject> owned;
    if (parent_) {
        owned = parent_->DetachChild(this);
    } else if (scene_) {
        auto& roots = scene_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [this](auto& p) { return p.get() == this; });
        if (it != roots.end()) {
            owned = std::move(*it);
            roots.erase(it);
        }
    }
    // A detached copy has neither a parent nor a place among the scene's roots; its owner is
    // elsewhere, so it stays where it is.
    if (!owned) return;
    if (newParent) {
        newParent->AttachChild(std::move(owned));
    } else {
        Scene* s = scene_ ? scene_ : Engine::Get().activeScene();
        s->roots_.push_back(std::move(owned));
        transform_->Invalidate();
        // In a scene that is not loaded yet the object stays out of the world, and no enabling
        // hooks run.
        SetInWorld(s->loaded_, s);
    }
    if (worldPositionStays) {
        transform_->SetPosition(wp);
        transform_->SetRotation(wr);
        // The local scale is the world scale divided by the new parent's: 2 under a parent of 4
        // gives 0.5. Where the parent's scale is 0, the world value is used undivided.
        Vec3 ps = newParent ? newParent->transform().lossyScale() : Vec3{1, 1, 1};
        auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale({safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)});
    }
}

int GameObject::GetSiblingIndex() const {
    if (parent_) {
        auto& v = parent_->childView_;
        return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
    }
    if (scene_) {
        auto& roots = scene_->roots_;
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto move = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
        if (it == list.end()) return;
        auto owned = std::move(*it);
        list.erase(it);
        // Clamped after the removal, so the largest index is the last place. With three siblings
        // two remain in the list, and SetAsLastSibling's huge index becomes 2.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, std::move(owned));
    };
    if (parent_) {
        move(parent_->children_);
        parent_->RebuildChildView();
    } else if (scene_) {
        move(scene_->roots_);
        NoteHierarchyChanged();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ++activeChanges_;
    // Interface lists depend on which rects are shown; elements and canvases
    // note their own showing and hiding, so a figure's parts turning on and
    // off in the world leave those lists alone.
    if (isRect_) NoteHierarchyChanged();
    UpdateActiveState();
}

// Marks the whole subtree first and runs hooks afterwards, so an Awake near the top already finds
// its descendants with the new scene.
void GameObject::SetInWorld(bool inWorld, Scene* scene) {
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->inWorld_ = inWorld;
        o->scene_ = scene;
        for (GameObject* c : o->childView_) stack.push_back(c);
    }
    UpdateActiveState();
}

void GameObject::UpdateActiveState() {
    // An object switched on under an inactive parent stays inactive, and SetActive on it then
    // changes only its own flag. The parent's state must be up to date here, which is why the walk
    // goes from the top down.
    bool should = inWorld_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (should != activeInHierarchy_) {
        activeInHierarchy_ = should;
        if (isRect_) NoteHierarchyChanged();
        Engine* eng = Engine::TryGet();
        if (should && eng) {
            // Awake may add components; walk by index.
            for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
                Component* c = components_[i].get();
                if (c->destroying_) continue;
                if (!c->awoken_) {
                    // Set before the call, so a nested walk started from within Awake does not run
                    // it twice.
                    c->awoken_ = true;
                    c->Awake();
                }
                // Checked again because Awake may have switched off the object or the component.
                if (activeInHierarchy_ && c->enabled_ && !c->enableCalled_ && !c->destroying_) {
                    c->enableCalled_ = true;
                    c->OnEnable();
                    // OnEnable may itself deactivate the object; the nested walk then clears
                    // enableCalled_, and the component must not join the engine's lists.
                    if (c->enableCalled_) eng->ComponentEnabled(c);
                }
            }
        } else if (!should) {
            for (size_t i = 0; i < components_.size(); ++i) {
                Component* c = components_[i].get();
                if (c->enableCalled_) {
                    c->enableCalled_ = false;
                    // Leaves the engine's lists before OnDisable runs, the reverse of the order
                    // used when enabling.
                    if (eng) eng->ComponentDisabled(c);
                    c->OnDisable();
                }
                c->routineEpoch_++;
            }
        }
    }
    // Children follow; a hook above may have changed this object again.
    std::vector<GameObject*> kids = childView_;
    for (GameObject* c : kids) c->UpdateActiveState();
}

// On an inactive or detached object no hook runs here; UpdateActiveState calls Awake and OnEnable
// when the object first becomes active.
Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    NoteHierarchyChanged();
    if (activeInHierarchy_) {
        Engine& eng = Engine::Get();
        raw->awoken_ = true;
        raw->Awake();
        if (activeInHierarchy_ && raw->enabled_ && !raw->enableCalled_ && !raw->destroying_) {
            raw->enableCalled_ = true;
            raw->OnEnable();
            if (raw->enableCalled_) eng.ComponentEnabled(raw);
        }
    }
    return raw;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* c : childView_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Follows the path one name at a time, skipping empty and "." parts, so "A//B" and "A/./B" both
// mean "A/B". Of several children with the same name only the first is followed, even if the rest
// of the path exists under another.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* o = this;
    if (path.empty() || path == ".") return const_cast<GameObject*>(this);
    size_t start = 0;
    while (o && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!part.empty() && part != ".") o = o->FindChild(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return const_cast<GameObject*>(o);
}

// Without includeInactive an inactive child is skipped with all below it, so in a detached tree,
// where nothing is active in the hierarchy, nothing is found.
GameObject* GameObject::FindDescendant(std::string_view name, bool includeInactive) const {
    for (GameObject* c : childView_) {
        if (!includeInactive && !c->activeInHierarchy_) continue;
        if (c->name_ == name) return c;
        if (GameObject* d = c->FindDescendant(name, includeInactive)) return d;
    }
    return nullptr;
}

namespace {
// Returns the first object pred accepts, parents before children and siblings in order. Inactive
// objects and those being destroyed are passed over together with their subtrees.
template <class F>
GameObject* FindInScenes(F&& pred) {
    Engine& e = Engine::Get();
    std::vector<GameObject*> stack;
    for (Scene* s : e.scenes()) {
        auto roots = s->GetRootGameObjects();
        // Pushed in reverse because the stack hands out the last one first: roots A, B go in as B,
        // A and A is visited first.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy() || o->IsDestroying()) continue;
            if (pred(o)) return o;
            auto& kids = o->children();
            for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
        }
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::FindActive(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        size_t slash = name.find('/');
        std::string_view rootName = name.substr(0, slash);
        // Roots of the same name are tried in turn until one leads to an active object; the root
        // is compared by name, and activity is checked on the result.
        for (Scene* s : Engine::Get().scenes())
            for (GameObject* r : s->GetRootGameObjects())
                if (r->name() == rootName)
                    if (GameObject* o = r->Find(name.substr(slash + 1)); o && o->activeInHierarchy())
                        return o;
        return nullptr;
    }
    return FindInScenes([name](GameObject* o) { return o->name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindInScenes([tag](GameObject* o) { return o->tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    FindInScenes([&](GameObject* o) {
        if (o->tag() == tag) out.push_back(o);
        // Refusing every object makes the search visit them all.
        return false;
    });
    return out;
}

void GameObject::Destroy(GameObject* obj) {
    if (obj) Engine::Get().QueueDestroy(obj);
}
void GameObject::Destroy(Component* c) {
    if (c) Engine::Get().QueueDestroy(c);
}

// ---- Instantiate ------------------------------------------------------------

namespace {
// Copies the objects and creates blank components, noting each original and its copy in map and
// pairs. Data fields wait for Clone, because a reference may point to a part of the tree that has
// not been made yet.
std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map,
                                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto dst = std::make_unique<GameObject>(src.name(), src.rectTransform() != nullptr);
    map.Add(&src, dst.get());
    dst->SetTag(src.tag());
    dst->layer = src.layer;
    if (!src.activeSelf()) dst->SetActive(false);
    Transform& t = dst->transform();
    t.SetLocalPosition(src.transform().localPosition());
    t.SetLocalRotation(src.transform().localRotation());
    t.SetLocalScale(src.transform().localScale());
    if (auto* sr = src.rectTransform()) {
        auto* dr = dst->rectTransform();
        dr->SetAnchorMin(sr->anchorMin());
        dr->SetAnchorMax(sr->anchorMax());
        dr->SetPivot(sr->pivot());
        dr->SetAnchoredPosition(sr->anchoredPosition());
        dr->SetSizeDelta(sr->sizeDelta());
    }
    for (auto& c : src.components()) {
        if (c->IsDestroying()) continue;
        auto copy = c->GetType().CreateComponent();
        map.Add(c.get(), copy.get());
        pairs.push_back({c.get(), copy.get()});
        dst->AddComponent(std::move(copy));  // not in the world yet: no hooks
    }
    for (GameObject* child : src.children())
        if (!child->IsDestroying()) dst->AttachChild(CloneTree(*child, map, pairs));
    return dst;
}
}  // namespace

std::unique_ptr<GameObject> GameObject::Clone(const GameObject& original) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto copy = CloneTree(original, map, pairs);
    // By now map knows every copied object and component, so references within the tree can be
    // redirected. enabled_ is written directly, which runs no hook.
    for (auto& [src, dst] : pairs) {
        src->GetType().CopyFields(*src, *dst, map);
        dst->enabled_ = src->enabled_;
    }
    // A separate pass, so that OnCloned finds the fields of all the other copies filled in.
    for (auto& [src, dst] : pairs) dst->OnCloned(*src);
    return copy;
}

// The parent or the active scene owns the copy; the returned pointer does not. Awake and OnEnable
// may already have run by the time it is returned.
GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    auto copy = Clone(original);
    GameObject* raw = copy.get();
    if (parent)
        parent->AttachChild(std::move(copy));
    else
        Engine::Get().activeScene()->AddRoot(std::move(copy));
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, Vec3 position, GameObject* parent) {
    // Placed before it enters the world, so Awake sees the final position.
    auto copy = Clone(original);
    GameObject* raw = copy.get();
    if (parent) {
        // position is in world space, so it is converted to the parent's space; for a root the two
        // are the same. Rotation and scale remain the original's local values.
        Vec3 local = parent->transform().InverseTransformPoint(position);
        raw->transform().SetLocalPosition(local);
        parent->AttachChild(std::move(copy));
    } else {
        raw->transform().SetLocalPosition(position);
        Engine::Get().activeScene()->AddRoot(std::move(copy));
    }
    return raw;
}

}  // namespace engine
