#pragma once
// Click areas of world objects: a box, a circle or a polygon in the object's
// own space, moved by an offset. The pointer reaches them after the
// interface, through the main camera.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

class Collider2D : public Component {
    THC_COMPONENT(Collider2D, Component)
  public:
    Vec2 offset{};

    // True when the world point lies inside the area as the object's
    // transform places it.
    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
    // Every enabled click area on an active object, in the order they were
    // enabled.
    static const std::vector<Collider2D*>& All();
    // Moves on whenever a click area is enabled or disabled (destroyed).
    static uint64_t setChanges() { return setChanges_; }

    static void Reflect(TypeBuilder<Collider2D>& t) { t.Field("offset", &Collider2D::offset); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // The world point in the object's own space, less the offset.
    bool ToShape(Vec2 worldPoint, Vec2& local) const;

  private:
    static inline uint64_t setChanges_ = 0;
};

class BoxCollider2D : public Collider2D {
    THC_COMPONENT(BoxCollider2D, Collider2D)
  public:
    Vec2 size{1, 1};
    bool OverlapPoint(Vec2 worldPoint) const override;
    static void Reflect(TypeBuilder<BoxCollider2D>& t) { t.Field("size", &BoxCollider2D::size); }
};

// The radius grows with the larger of the object's x and y scales, so the
// area stays round.
class CircleCollider2D : public Collider2D {
    THC_COMPONENT(CircleCollider2D, Collider2D)
  public:
    float radius = 0.5f;
    bool OverlapPoint(Vec2 worldPoint) const override;
    static void Reflect(TypeBuilder<CircleCollider2D>& t) { t.Field("radius", &CircleCollider2D::radius); }
};

// Added without points to an object with a sprite, it takes the outline of
// the sprite's rectangle.
class PolygonCollider2D : public Collider2D {
    THC_COMPONENT(PolygonCollider2D, Collider2D)
  public:
    std::vector<Vec2> points;
    bool OverlapPoint(Vec2 worldPoint) const override;
    static void Reflect(TypeBuilder<PolygonCollider2D>& t) { t.Field("points", &PolygonCollider2D::points); }

  protected:
    void Awake() override;
};

}  // namespace engine
