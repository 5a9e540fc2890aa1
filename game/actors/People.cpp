#include "game/actors/People.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/actors/CWaypoints.h"

namespace game {

THC_REGISTER_COMPONENT(People)

namespace {
std::string VectorText(engine::Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buf;
}
std::string VectorText(engine::Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}
}  // namespace

void People::Awake() {
    engine::GameObject* image = gameObject()->FindChild("image");
    if (!image) {
        engine::Log::Error(gameObject()->name() + " has no \"image\" child");
        return;
    }
    for (engine::Renderer* r : image->GetComponentsInChildren<engine::Renderer>(true))
        AllRenderer.push_back(r);
}

void People::SetVisibility(bool isVisible) {
    for (auto& r : AllRenderer)
        if (r) r->SetEnabled(isVisible);
}

void People::StartPeople() {
    isMoving = false;
    isForceStop = false;
    isArrived = true;
    CWaypoints* waypoints = CWaypoints::Instance;
    homePoint = waypoints ? waypoints->GetNearPoint(transform().position()) : nullptr;
    SetCurrentPosition(homePoint);
}

void People::SetCurrentPosition(Point* point) {
    lastRoadPoint(point);
    nextRoadPoint = point;
    if (point) transform().SetPosition(OnPlane(point->position));
}

bool People::StartMove(Point* to) {
    road.clear();
    if (!to) return false;
    // A figure between two waypoints plans from the one it is heading for.
    Point* start = nextRoadPoint ? nextRoadPoint : lastRoadPoint();
    if (to == start) {
        Arrived();
        return false;
    }
    if (CWaypoints* waypoints = CWaypoints::Instance) waypoints->GetPath(start, to, road);
    finalPointOffset = {};
    return true;
}

void People::MoveTo(Point* to) {
    // An empty road (unreachable target) means no walk and no arrival.
    if (StartMove(to) && !road.empty()) StartMoveRoutine();
}

void People::MoveNearTo(Point* to) {
    if (!StartMove(to)) return;
    if (road.size() > 1) road.pop_back();
    if (road.empty()) return;
    if (road.size() == 1)
        Arrived();
    else
        StartMoveRoutine();
}

void People::MoveTo(Point* to, engine::Vec2 offset, engine::Vec3 targetPosition) {
    MoveTo(to);
    if (road.empty()) return;
    // The walk takes its first target a frame from now, so the offset is in
    // place in time.
    const engine::Vec3 last = road.back()->position;
    engine::Vec2 n{targetPosition.x - last.x, targetPosition.y - last.y};
    const float length = n.Length();
    n = length > 0.00001f ? n / length : engine::Vec2{};
    engine::Log::Info("Normal " + VectorText(n));
    finalPointOffset = {offset.y * n.x - offset.x * n.y, offset.y * n.y + offset.x * n.x, 0};
    engine::Log::Info("Offset " + VectorText(finalPointOffset));
}

void People::MoveFromTo(Point* from, Point* to) {
    if (CWaypoints* waypoints = CWaypoints::Instance) waypoints->GetPath(from, to, road);
    if (!road.empty()) StartMoveRoutine();
}

void People::RandomMove() {
    if (!lastRoadPoint()) return;
    road.clear();
    road.push_back(lastRoadPoint());
    StartMoveRoutine();
    isRandomMove = true;
}

void People::StartMoveRoutine() {
    lastMove.Stop();
    lastMove = StartRoutine(Move());
}

void People::StopMoveRoutine() {
    lastMove.Stop();
}

engine::Routine People::Move() {
    StartMoving();
    co_await engine::NextFrame();
    engine::Vec3 target;
    while (GetNextTarget(target)) {
        NextDirection(target);
        CheckRoadProperty();
        bool instant = true;
        if (activRoadProperty == "isPortal") {
            // Walking away from a portal is a jump.
            transform().SetPosition(target);
        } else {
            const engine::Vec3 here = transform().position();
            const float dx = target.x - here.x, dy = target.y - here.y, dz = dy * CommonIncludes::PlaneAngle;
            const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (d > std::numeric_limits<float>::denorm_min() &&
                !MoveDirectlyTo(target, d / (Speed() * speedMultyply))) {
                instant = false;
                co_await engine::NextFrame();
                while (!AdvanceSegment(engine::Time::deltaTime())) {
                    co_await engine::NextFrame();
                    co_await engine::While([this] { return isForceStop || !isMoving; });
                }
            }
        }
        // A wanderer never runs out of road: after a jump or a step of no
        // length it waits for the next frame rather than going round forever.
        if (instant && isRandomMove) co_await engine::NextFrame();
    }
}

void People::StartMoving() {
    currentRoadIndex = -1;
    isMoving = true;
    isArrived = false;
    startShift = 0;
    if (road.size() < 2) return;
    Point* last = lastRoadPoint();
    const bool lastTagged = last && !last->property.empty();
    if (lastTagged && nextRoadPoint == road[0]) {
        // Walk on to the first point before anything else.
    } else if (last == nextRoadPoint) {
        // Standing on a waypoint: the first target is road[1].
        currentRoadIndex = 0;
    } else if (!road[0]->property.empty() && last == road[1]) {
        // Turn straight back to the waypoint just left.
        currentRoadIndex = 0;
        nextRoadPoint = last;
    } else if (last == road[0] && nextRoadPoint == road[1]) {
        currentRoadIndex = 0;
        lastRoadPoint(nextRoadPoint);
    }
    // Otherwise the step to road[0] is finished first.
}

bool People::GetNextTarget(engine::Vec3& target) {
    if (!(isRandomMove ? NextTargetRandom(target) : NextTargetRoad(target))) return false;
    target = OnPlane(target);
    return true;
}

bool People::NextTargetRoad(engine::Vec3& target) {
    const int i = ++currentRoadIndex;
    if (i < static_cast<int>(road.size())) {
        lastRoadPoint(i >= 2 ? road[static_cast<size_t>(i - 1)] : nextRoadPoint);
        nextRoadPoint = road[static_cast<size_t>(i)];
        target = nextRoadPoint->position;
        if (i == static_cast<int>(road.size()) - 1) target += finalPointOffset;
        return true;
    }
    isMoving = false;
    isArrived = true;
    lastRoadPoint(nextRoadPoint);
    Arrived();
    return false;
}

bool People::NextTargetRandom(engine::Vec3& target) {
    if (road.empty()) return false;
    Point* p = road[0];
    lastRoadPoint(p);
    // A waypoint without neighbours ends the wandering where it is.
    if (p->neighbours.empty()) return false;
    Point* next =
        p->neighbours[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(p->neighbours.size())))];
    road[0] = next;
    nextRoadPoint = next;
    target = next->position;
    return true;
}

void People::CheckRoadProperty() {
    Point* last = lastRoadPoint();
    if (last && !last->property.empty() && last != nextRoadPoint) {
        activRoadProperty = last->property;
        SetRoadProperty(activRoadProperty);
    }
}

bool People::MoveDirectlyTo(engine::Vec3 target, float moveTime) {
    segmentStart_ = transform().position();
    segmentTarget_ = target;
    segmentTime_ = moveTime;
    if (moveTime <= startShift) {
        startShift -= moveTime;
        transform().SetPosition(target);
        return true;
    }
    remaining_ = moveTime - startShift;
    PlaceOnSegment();
    return false;
}

bool People::AdvanceSegment(float delta) {
    if (remaining_ > delta) {
        if (!isFly) SearchColliders();
        remaining_ -= delta;
        PlaceOnSegment();
        return false;
    }
    transform().SetPosition(segmentTarget_);
    // The part of the frame not needed here is spent on the next segment.
    startShift = delta - remaining_;
    return true;
}

void People::PlaceOnSegment() {
    // A figure of no speed has an endless segment and stays at its start.
    const float f = remaining_ / segmentTime_;
    const float share = std::isnan(f) ? 1.f : engine::Clamp01(f);
    transform().SetPosition(segmentTarget_ + (segmentStart_ - segmentTarget_) * share);
}

}  // namespace game
