#pragma once
// The base of every figure that walks the waypoint graph (clients and
// workers). A figure owns its road, walks it one segment at a time at a
// constant speed, keeps its depth in step with its height on the level plane
// and calls its subclass back when the road is used up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"
#include "game/actors/Point.h"
#include "game/common/CommonIncludes.h"

namespace game {

class People : public engine::Component {
    THC_COMPONENT(People, engine::Component)
  public:
    std::vector<Point*> road;
    int32_t currentRoadIndex = -1;
    Point* nextRoadPoint = nullptr;
    std::string activRoadProperty;
    bool isMoving = false;
    bool isForceStop = false;
    bool isArrived = false;
    float speedMultyply = 1;
    // The figure's drawn parts: every renderer under its "image" child.
    std::vector<engine::Ref<engine::Renderer>> AllRenderer;
    Point* homePoint = nullptr;
    bool isFly = false;
    bool isRandomMove = false;
    engine::RoutineHandle lastMove;
    float startShift = 0;
    engine::Vec3 finalPointOffset;

    // The waypoint the figure last left or stands on.
    virtual Point* lastRoadPoint() const { return lastRoadPoint_; }
    virtual void lastRoadPoint(Point* p) { lastRoadPoint_ = p; }
    // Walking speed in world units per second.
    virtual void Speed(float value) { speed_ = value; }
    virtual float Speed() const { return speed_; }
    // Called when the figure walks away from a tagged waypoint.
    virtual void SetRoadProperty(const std::string& /*property*/) {}
    // Called before each segment with the position walked to.
    virtual void NextDirection(engine::Vec3 /*nextPosition*/) {}
    // Called when a road is used up, or at once when the target is where the walk would start.
    virtual void Arrived() {}

    void MoveTo(Point* to);
    // Stops on the waypoint before `to` on the path.
    void MoveNearTo(Point* to);
    // Walks to `to` and stops beside it, at `offset` turned toward targetPosition:
    // offset.y runs toward the target, offset.x a quarter turn counter-clockwise from it.
    void MoveTo(Point* to, engine::Vec2 offset, engine::Vec3 targetPosition);
    void MoveFromTo(Point* from, Point* to);
    // Wanders from neighbour to neighbour for good.
    void RandomMove();
    void SetCurrentPosition(Point* point);
    void SetVisibility(bool isVisible);
    void ForceStop(bool isStop) { isForceStop = isStop; }
    void StartMoveRoutine();
    void StopMoveRoutine();

    // Where a figure standing at plane position p is placed: higher on the
    // plane is deeper, so figures higher up are drawn behind lower ones.
    static engine::Vec3 OnPlane(engine::Vec3 p) { return {p.x, p.y, p.z + p.y * CommonIncludes::PlaneAngle}; }

    static void Reflect(engine::TypeBuilder<People>& t) {
        t.Field("speedMultyply", &People::speedMultyply).Field("isFly", &People::isFly);
    }

  protected:
    void Awake() override;
    // The start-up step a subclass runs when it starts: the figure stands on
    // the waypoint nearest to where it was placed.
    void StartPeople();

  private:
    // Plans a walk to `to` from the waypoint ahead; false when no walk is planned.
    bool StartMove(Point* to);
    // The walk routine and its steps.
    engine::Routine Move();
    void StartMoving();
    // The next position to walk to, by the depth rule; false once the road is used up.
    bool GetNextTarget(engine::Vec3& target);
    bool NextTargetRoad(engine::Vec3& target);
    bool NextTargetRandom(engine::Vec3& target);
    void CheckRoadProperty();
    // Begins the straight segment to target; true when the time left over from
    // the previous segment already covers it.
    bool MoveDirectlyTo(engine::Vec3 target, float moveTime);
    // One frame of the segment; true when the target is reached.
    bool AdvanceSegment(float delta);
    void PlaceOnSegment();
    // The per-frame collision hook of walking figures; nothing collides in this game.
    void SearchColliders() {}

    Point* lastRoadPoint_ = nullptr;
    float speed_ = 4;
    // The segment being walked.
    engine::Vec3 segmentStart_, segmentTarget_;
    float segmentTime_ = 0, remaining_ = 0;
};

}  // namespace game
