#pragma once
// The base of behaviour. The engine calls the hooks in the order written down
// in FrameOrder.h; Start runs once, before the component's first Update.
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

// The hooks the engine calls every frame (or fixed step) on running components.
enum FrameHook : uint8_t { kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kFrameHookCount };

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    // Enabled flag of this component alone.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // Enabled and on an object that is active in the hierarchy of a scene.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    const std::string& tag() const;

    // Routines run on the engine's main loop; see Routine.h. A routine stops
    // at its next wait when this component's object leaves the active
    // hierarchy or the component is destroyed.
    RoutineHandle StartRoutine(Routine r);
    void StopRoutine(RoutineHandle& h);
    void StopAllRoutines();

    virtual const TypeInfo& GetType() const = 0;
    // Whether the component's class is type or derives from it, by the
    // bases its class declaration names (THC_COMPONENT(Type, Base)).
    bool IsA(const TypeInfo& type) const;
    // Bit i set when the class (or a base below Component) declares frame
    // hook i itself; the engine calls only those (see OwnFrameHook).
    virtual uint8_t frameHooks() const = 0;

  protected:
    // A component with nothing to do in Update for a while leaves the Update
    // pass, and WakeUpdate brings it back from the next pass on, in the place
    // it had: the order of updates is as if it had stayed. Both hold while
    // the component is disabled.
    void SleepUpdate();
    void WakeUpdate();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // When the engine ends (the player quits), before anything is destroyed.
    virtual void OnApplicationQuit() {}
    // After Instantiate copied the data fields from the original.
    virtual void OnCloned(const Component& /*original*/) {}

  private:
    friend class Engine;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false, started_ = false, enableCalled_ = false;
    bool inStartList_ = false;
    bool updateAsleep_ = false, wakePending_ = false;
    int updateIndex_ = -1;
    uint64_t joinOrder_ = 0;  // when it last joined the engine's updaters
    std::array<int, kFrameHookCount> hookIndex_{-1, -1, -1};
    // Bumped when the component leaves the active hierarchy; routines started
    // before then stop at their next wait.
    uint32_t routineEpoch_ = 0;
    friend class RoutineScheduler;
};

// Whether a frame hook, given as &T::Update and the like, is declared below
// Component: a hook nobody overrides still belongs to Component, whose own
// does nothing. (Deduction also picks the hook out of same-named overloads.)
template <class DeclaredBy>
constexpr bool OwnFrameHook(void (DeclaredBy::*)()) {
    return !std::is_same_v<DeclaredBy, Component>;
}

}  // namespace engine
