#pragma once
// Position, rotation (a quaternion) and scale of an object relative to its
// parent. World matrices are cached and recomputed only after a change here or
// in an ancestor.
//
// A rotation given as Euler angles reads back as given (270 stays 270 rather
// than coming back as 269.99998 from the quaternion), so an animation that
// turns one axis keeps the others exactly where they were; a rotation set any
// other way reads back from the quaternion (angles in 0 ... 360).
#include <bit>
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
    void Touch() {
        writeStamp_ = ++writeClock_;
        if (isRect_) NoteRectWrite();
    }
    // A rect's layout hears of every write to its local values.
    void NoteRectWrite();
    bool isRect_ = false;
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
//
// The fields are written through setters so that the layout pass hears of
// every change: a rect notes that it must be placed again, and every rect
// above it up to the canvas that something below moved, so a still
// interface is passed over at one look per canvas.
class RectTransform : public Transform {
  public:
    explicit RectTransform(GameObject* owner) : Transform(owner) { isRect_ = true; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { Write(anchorMin_, v); }
    void SetAnchorMax(Vec2 v) { Write(anchorMax_, v); }
    void SetPivot(Vec2 v) { Write(pivot_, v); }
    void SetAnchoredPosition(Vec2 v) { Write(anchoredPosition_, v); }
    void SetSizeDelta(Vec2 v) { Write(sizeDelta_, v); }
    void SetAnchors(Vec2 mn, Vec2 mx) {
        Write(anchorMin_, mn);
        Write(anchorMax_, mx);
    }
    // The rectangle in the parent rectangle's local space, pivot-relative
    // coordinates: x, y is the lower-left corner relative to this pivot.
    Rect rect() const;
    // Size of the rectangle given the parent's size.
    Vec2 SizeIn(Vec2 parentSize) const {
        return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    // The rectangle's size, from the parent's rect (or sizeDelta at the top).
    Vec2 size() const;
    // Convenience: sets sizeDelta so the rectangle is this wide/high.
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Places the object's local position from the parent's rectangle.
    void ApplyLayout(Vec2 parentSize, Vec2 parentPivot);

    // What the layout pass reads and clears. `placementDirty`: the fields or
    // the local values were written since the pass last placed this rect.
    // `branchDirty`: this rect or one below it is placement-dirty; every
    // rect above a branch-dirty one is branch-dirty too, up to the top.
    bool placementDirty() const { return placementDirty_; }
    bool branchDirty() const { return branchDirty_; }
    // Something the rect is placed from changed outside its fields (a grid
    // above it was set up anew).
    void NoteLayoutWrite();
    // The layout pass at this rect: writes from now on stop here instead of
    // climbing the tree, and MarkLaidOut clears them once it is placed.
    void OpenForLayout() { branchDirty_ = true; }
    void MarkLaidOut() { placementDirty_ = branchDirty_ = false; }

  private:
    // Bit for bit, as the pass would see it: the same bits place the same.
    void Write(Vec2& field, Vec2 v) {
        if (std::bit_cast<uint64_t>(field) == std::bit_cast<uint64_t>(v)) return;
        field = v;
        NoteLayoutWrite();
    }
    // The parent's rect transform; null at the top of an interface tree.
    RectTransform* parentRect() const;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
    bool placementDirty_ = true, branchDirty_ = true;
};

}  // namespace engine
