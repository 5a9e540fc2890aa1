/*
 * Follows each pointer from frame to frame and turns its movement, presses and releases into
 * handler calls. After layout, held pointers drag first, then the mouse hovers if it has no edges
 * this frame, and then the edges are played in order. Each edge drags to its own position,
 * hit-tests there, updates the hover and only then presses or releases. What a press finds is kept
 * in the Pointer entry until the release, which is how up, click and drag events reach the objects
 * that were pressed. The selection is shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

bool IsAncestorOrSelf(const GameObject* a, const GameObject* of) {
    for (const GameObject* o = of; o; o = o->parent())
        if (o == a) return true;
    return false;
}

// Climbs from a and returns the first object that also holds b, so the result is the nearest
// shared one; null when they are in separate trees.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    for (GameObject* o = a; o; o = o->parent())
        if (IsAncestorOrSelf(o, b)) return o;
    return nullptr;
}

bool PointerPosition(int id, Vec2& position) {
    // Ids of 0 and below all read the mouse position; other ids must match a current touch, or the
    // lookup fails.
    if (id <= 0) {
        position = Input::mousePosition();
        return true;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == id) {
            position = t.position;
            return true;
        }
    }
    return false;
}

}  // namespace

EventSystem::EventSystem() {
    current_ = this;
}

EventSystem::~EventSystem() {
    // A newer event system may have taken over as current, and destroying an older one must not
    // clear it.
    if (current_ == this) current_ = nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    Vec2 position;
    return PointerPosition(pointerId, position) && ui::RaycastInterface(position) != nullptr;
}

GameObject* EventSystem::currentSelectedGameObject() {
    return current_ ? current_->selected_.get() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* obj) {
    if (current_) current_->Select(obj);
}

void EventSystem::Select(GameObject* obj) {
    // A handler that changes the selection while hearing of a change would
    // loop; the change in progress wins.
    if (selecting_ || selected_.get() == obj) return;
    selecting_ = true;
    GameObject* old = selected_.get();
    // Stored before either handler runs, so both already see the new object as the selected one.
    selected_ = obj;
    if (old) events::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (obj) events::Execute<ISelectHandler>(obj, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    // Adding an entry can move the others, so a returned reference holds only until a call with a
    // new id. Entries stay after a finger lifts and are reused by id.
    pointers_.push_back({});
    pointers_.back().id = id;
    return pointers_.back();
}

PointerEventData EventSystem::DataFor(const Pointer& p, const ui::PointerHit& hit) const {
    PointerEventData e;
    e.pointerId = p.id;
    e.position = p.position;
    e.pressPosition = p.pressPosition;
    e.worldPosition = hit.worldPosition;
    e.pointerEnter = hit.object;
    e.pointerPress = p.press;
    return e;
}

void EventSystem::OnPointerEvents() {
    ui::LayoutAll();
    const auto& edges = Input::pointerEdges();

    // Fingers and the mouse that moved while held drag first.
    bool dragged = false;
    for (Pointer& p : pointers_) {
        Vec2 position;
        if (p.pressed && PointerPosition(p.id, position)) {
            DragTo(p, position);
            dragged = true;
        }
    }
    // The mouse hovers even with no button down. Unless a drag handler ran,
    // nothing moved since the layout pass, and the resting pointer's test
    // may answer from the last frame's.
    bool mouseEdges =
        std::any_of(edges.begin(), edges.end(), [](const Input::PointerEdge& e) { return e.pointerId == 0; });
    if (!mouseEdges) {
        Pointer& mouse = PointerFor(0);
        mouse.position = Input::mousePosition();
        Hover(mouse, dragged ? ui::Raycast(mouse.position) : resting_.Raycast(mouse.position));
    }

    for (const Input::PointerEdge& edge : edges) {
        Pointer& p = PointerFor(edge.pointerId);
        // Movement up to the edge is sent as a drag before the release, so the drag handler hears
        // the final position.
        if (p.pressed) DragTo(p, edge.position);
        p.position = edge.position;
        ui::PointerHit hit = ui::Raycast(edge.position);
        Hover(p, hit);
        if (edge.down) {
            Press(p, hit);
        } else {
            Release(p, hit, true);
            // A lifted finger is no longer over anything.
            if (edge.pointerId != 0) Hover(p, {});
        }
    }
}

void EventSystem::Hover(Pointer& p, const ui::PointerHit& hit) {
    GameObject* old = p.enter.get();
    if (old == hit.object) return;
    PointerEventData e = DataFor(p, hit);
    // Moving from one child of a panel to another exits the first and enters the second, while the
    // panel and everything above it hear nothing. With no shared ancestor, both walks run to the
    // root.
    GameObject* common = old && hit.object ? CommonAncestor(old, hit.object) : nullptr;
    p.enter = hit.object;
    for (GameObject* o = old; o && o != common; o = o->parent())
        events::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    for (GameObject* o = hit.object; o && o != common; o = o->parent())
        events::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Press(Pointer& p, const ui::PointerHit& hit) {
    // A press without a release in between (a lost event) ends the old one.
    if (p.pressed) Release(p, hit, false);
    p.pressed = true;
    p.pressPosition = p.position;
    // Cleared before the event is built, so the down event does not name the object of an earlier
    // press.
    p.press.Reset();
    PointerEventData e = DataFor(p, hit);

    // Pressing anything but the selected object deselects it; the pressed
    // element may select itself in its down handler.
    if (events::HandlerOf<ISelectHandler>(hit.object) != selected_.get()) Select(nullptr);
    GameObject* down = events::ExecuteHierarchy<IPointerDownHandler>(
        hit.object, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    GameObject* click = events::HandlerOf<IPointerClickHandler>(hit.object);
    // Without a down handler the click handler takes the press, and so still gets the matching up
    // event.
    p.press = down ? down : click;
    p.click = click;
    p.drag = events::HandlerOf<IDragHandler>(hit.object);
}

void EventSystem::Release(Pointer& p, const ui::PointerHit& hit, bool allowClick) {
    // Built before the state is cleared, so the up and click events still name the pressed object.
    // The clearing comes before the handlers, which therefore run with the pointer already
    // released.
    PointerEventData e = DataFor(p, hit);
    GameObject* press = p.press.get();
    GameObject* click = p.click.get();
    p.pressed = false;
    p.press.Reset();
    p.click.Reset();
    p.drag.Reset();
    if (press) events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Handlers are compared rather than hit objects, so pressing one part of a button and
    // releasing on another still clicks.
    if (allowClick && click && click == events::HandlerOf<IPointerClickHandler>(hit.object))
        events::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
}

void EventSystem::DragTo(Pointer& p, Vec2 position) {
    if (position == p.position) return;
    ui::PointerHit none;
    PointerEventData e = DataFor(p, none);
    // Measured before the stored position moves: from (10, 5) to (14, 5) gives a delta of (4, 0).
    // The position moves on even when nothing takes the drag.
    e.delta = position - p.position;
    e.position = position;
    p.position = position;
    if (GameObject* drag = p.drag.get())
        events::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

}  // namespace engine
