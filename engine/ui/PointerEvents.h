#pragma once
// What a pointer (the mouse or a finger) does to interface elements and to
// world objects with click areas, and the interfaces components implement to
// hear of it. An event goes to the nearest object, from the one under the
// pointer up through its ancestors, that has an enabled component with the
// matching interface; every such component on that object receives it.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;  // 0: the mouse or the first finger
    int button = 0;     // 0: left button or a touch
    Vec2 position;      // screen pixels, lower-left origin
    Vec2 delta;         // movement since the last drag event
    Vec2 pressPosition;
    // Where the pointer meets a click area in the world; for interface
    // elements, the screen point.
    Vec3 worldPosition;
    // The object under the pointer and the one that took the press.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// Down and up on the same object.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
// The pointer moved while held down; sent to the object that took the press.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
// The event system's selected object changed (input fields take the keyboard
// while selected).
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

namespace events {

// Active, enabled components of obj with the handler interface H.
template <class H>
void HandlersOn(const GameObject* obj, std::vector<H*>& out) {
    out.clear();
    // Objects on their way out hear nothing more, like every other hook.
    if (!obj || !obj->activeInHierarchy() || obj->IsDestroying()) return;
    for (auto& c : obj->components())
        if (c->isActiveAndEnabled() && !c->IsDestroying())
            if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
}

// The nearest object, obj or an ancestor, that handles H; null when none.
template <class H>
GameObject* HandlerOf(GameObject* obj) {
    std::vector<H*> found;
    for (GameObject* o = obj; o; o = o->parent()) {
        HandlersOn<H>(o, found);
        if (!found.empty()) return o;
    }
    return nullptr;
}

// Calls f on every handler of H on obj itself; false when there is none.
// The list is taken first, so handlers may add or remove components.
template <class H, class F>
bool Execute(GameObject* obj, F&& f) {
    std::vector<H*> found;
    HandlersOn<H>(obj, found);
    std::vector<Ref<Component>> alive;
    alive.reserve(found.size());
    for (H* h : found) alive.emplace_back(dynamic_cast<Component*>(h));
    for (size_t i = 0; i < found.size(); ++i)
        if (alive[i] && alive[i]->isActiveAndEnabled()) f(*found[i]);
    return !found.empty();
}

// Sends to the nearest handler of H from obj upwards; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* obj, F&& f) {
    GameObject* target = HandlerOf<H>(obj);
    if (target) Execute<H>(target, f);
    return target;
}

}  // namespace events
}  // namespace engine
