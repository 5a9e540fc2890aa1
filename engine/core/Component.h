#pragma once
// The base of behaviour. The engine calls the hooks in the order written down
// in FrameOrder.h; Start runs once, before the component's first Update.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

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

  protected:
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
    int updateIndex_ = -1;
    // Bumped when the component leaves the active hierarchy; routines started
    // before then stop at their next wait.
    uint32_t routineEpoch_ = 0;
    friend class RoutineScheduler;
};

}  // namespace engine
