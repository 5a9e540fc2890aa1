/*
 * Ties a visible element to its object, canvas and rectangle, and signals changes in what can be
 * drawn or hit. The lookups run afresh on each call and give null or a default rectangle when the
 * object or its rect transform is missing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

void Graphic::OnEnable() {
    GameObject::NoteHierarchyChanged();
}

void Graphic::OnDisable() {
    GameObject::NoteHierarchyChanged();
}

void Graphic::SetRaycastTarget(bool on) {
    // Setting the same value again leaves the counter alone, so it moves only on real changes.
    if (on == raycastTarget_) return;
    raycastTarget_ = on;
    ++raycastTargetChanges_;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

Rect Graphic::rect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

bool Graphic::ScreenToLocal(Vec2 screenPoint, Vec2& local) const {
    RectTransform* rt = rectTransform();
    return rt && ui::ScreenPointToLocalPointInRectangle(*rt, screenPoint, local);
}

bool Graphic::ContainsScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    return ScreenToLocal(screenPoint, local) && rect().Contains(local);
}

}  // namespace engine
