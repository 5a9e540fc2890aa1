/*
 * World matrices are rebuilt lazily: a changed local value marks the transform and its descendants
 * dirty, and localToWorld or worldToLocal recomputes on the next read. Rects also pass each write
 * up their parent rects as branch-dirty flags for the layout pass, where ApplyLayout turns
 * anchors, pivot and parent size into a local position.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::Invalidate() {
    // Reading a matrix clears just its own flag, so all three are tested: after a localToWorld
    // below, a descendant may hold a clean matrix that the walk must reach.
    if (worldDirty_ && inverseDirty_ && hasChanged) return;  // descendants are already dirty
    worldDirty_ = inverseDirty_ = true;
    hasChanged = true;
    for (GameObject* c : owner_->children()) c->transform().Invalidate();
}

void Transform::SetLocalPosition(Vec3 p) {
    if (p == pos_) return;
    pos_ = p;
    Touch();
    Invalidate();
}
void Transform::SetLocalRotation(Quat q) {
    Touch();  // the angles read back from the quaternion from now on
    eulerKnown_ = false;
    if (q == rot_) return;
    rot_ = q;
    Invalidate();
}

Vec3 Transform::ReadEulerAngles() const {
    euler_ = rot_.EulerAngles();
    eulerKnown_ = true;
    return euler_;
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    SetLocalRotation(Quat::Euler(e));
    // SetLocalRotation has just cleared eulerKnown_, so the given angles are stored after it; set
    // earlier, they would be dropped for ones read back from rot_.
    euler_ = e;
    eulerKnown_ = true;
}
void Transform::SetLocalScale(Vec3 s) {
    if (s == scale_) return;
    scale_ = s;
    Touch();
    Invalidate();
}

const Mat4& Transform::localToWorld() const {
    if (worldDirty_) {
        Mat4 local = Mat4::TRS(pos_, rot_, scale_);
        Transform* p = parent();
        // The parent brings its own matrix up to date first, so one read cleans the chain up to
        // the root.
        world_ = p ? p->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

const Mat4& Transform::worldToLocal() const {
    if (inverseDirty_ || worldDirty_) {
        inverse_ = localToWorld().AffineInverse();
        inverseDirty_ = false;
    }
    return inverse_;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    Quat r = rot_;
    for (Transform* p = parent(); p; p = p->parent()) r = p->rot_ * r;
    return r;
}

void Transform::SetRotation(Quat world) {
    Transform* p = parent();
    SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = scale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->scale_);
    return s;
}

void Transform::NoteRectWrite() {
    // The cast rests on isRect_, which RectTransform's constructor sets only after the base
    // constructor's own Touch has run.
    static_cast<RectTransform*>(this)->NoteLayoutWrite();
}

void RectTransform::NoteLayoutWrite() {
    placementDirty_ = true;
    // Up to the first rect that already knows: the ones above it know too.
    for (RectTransform* r = this; r && !r->branchDirty_; r = r->parentRect()) r->branchDirty_ = true;
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = owner_->parent();
    return p ? p->rectTransform() : nullptr;
}

Vec2 RectTransform::size() const {
    RectTransform* pr = parentRect();
    return pr ? SizeIn(pr->size()) : sizeDelta_;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float value) {
    RectTransform* pr = parentRect();
    Vec2 ps = pr ? pr->size() : Vec2{};
    Vec2 d = sizeDelta_;
    // Solves SizeIn for sizeDelta: 300 wide in a parent of 800 with anchors 0.25 to 0.75 stores
    // 300 - 400 = -100. Without a parent rect ps is zero and the value is stored unchanged,
    // matching size().
    if (horizontal)
        d.x = value - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = value - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::ApplyLayout(Vec2 parentSize, Vec2 parentPivot) {
    // Anchor rectangle in the parent's pivot-relative space.
    Vec2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
    Vec2 aMin{parentMin.x + anchorMin_.x * parentSize.x, parentMin.y + anchorMin_.y * parentSize.y};
    Vec2 aMax{parentMin.x + anchorMax_.x * parentSize.x, parentMin.y + anchorMax_.y * parentSize.y};
    // The pivot sits at the anchor reference point plus the anchored position.
    Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
    Vec2 p = ref + anchoredPosition_;
    // A changed position marks this rect placement-dirty again through Touch, so MarkLaidOut has
    // to follow this call. Layout leaves z alone.
    SetLocalPosition({p.x, p.y, pos_.z});
}

}  // namespace engine
