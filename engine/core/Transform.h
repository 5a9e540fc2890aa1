#pragma once
// Position, rotation (a quaternion) and scale of an object relative to its
// parent. World matrices are cached and recomputed only after a change here or
// in an ancestor.
//
// A rotation given as Euler angles reads back as given (270 stays 270 rather
// than coming back as 269.99998 from the quaternion), so an animation that
// turns one axis keeps the others exactly where they were; a rotation set any
// other way reads back from the quaternion (angles in 0 ... 360).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) { Touch(); }
    virtual ~Transform() = default;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return pos_; }
    Quat localRotation() const { return rot_; }
    Vec3 localScale() const { return scale_; }
    Vec3 localEulerAngles() const { return eulerKnown_ ? euler_ : ReadEulerAngles(); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalEulerAngles(Vec3 e);
    void SetLocalScale(Vec3 s);

    Vec3 position() const { return localToWorld().Translation(); }
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 lossyScale() const;
    void Translate(Vec3 d) { SetLocalPosition(pos_ + d); }

    const Mat4& localToWorld() const;
    const Mat4& worldToLocal() const;
    Vec3 TransformPoint(Vec3 p) const { return localToWorld().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocal().MultiplyPoint(p); }

    // Changes since the last call; the renderer uses it to skip clean objects.
    bool hasChanged = true;
    // Unique to this transform and moved on by every change of its local
    // values (and by every rotation set, after which the angles read back
    // from the quaternion): while it reads as before, the local position,
    // rotation, angles and scale read as they did. A parent's move leaves it.
    uint64_t writeStamp() const { return writeStamp_; }

  protected:
    friend class GameObject;
    void Invalidate();
    void Touch() { writeStamp_ = ++writeClock_; }
    Vec3 ReadEulerAngles() const;
    GameObject* owner_;
    Vec3 pos_{}, scale_{1, 1, 1};
    Quat rot_{};
    // The angles rot_ was given as, or read back from it once asked for.
    mutable Vec3 euler_{};
    mutable bool eulerKnown_ = false;
    mutable Mat4 world_, inverse_;
    mutable bool worldDirty_ = true, inverseDirty_ = true;
    uint64_t writeStamp_ = 0;
    static inline uint64_t writeClock_ = 0;
};

// The transform of interface objects: a rectangle placed inside the parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of the
// own rectangle), an anchored position and a size delta.
class RectTransform : public Transform {
  public:
    using Transform::Transform;
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{}, sizeDelta{100, 100};

    void SetAnchors(Vec2 mn, Vec2 mx) {
        anchorMin = mn;
        anchorMax = mx;
    }
    // The rectangle in the parent rectangle's local space, pivot-relative
    // coordinates: x, y is the lower-left corner relative to this pivot.
    Rect rect() const;
    // Size of the rectangle given the parent's size.
    Vec2 SizeIn(Vec2 parentSize) const {
        return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    // The rectangle's size, from the parent's rect (or sizeDelta at the top).
    Vec2 size() const;
    // Convenience: sets sizeDelta so the rectangle is this wide/high.
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Places the object's local position from the parent's rectangle; the
    // layout pass calls it for every interface object once a frame.
    void ApplyLayout(Vec2 parentSize, Vec2 parentPivot);

  private:
    // The parent's rect transform; null at the top of an interface tree.
    RectTransform* parentRect() const;
};

}  // namespace engine
