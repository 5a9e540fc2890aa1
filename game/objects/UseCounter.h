#pragma once
// The number of uses (portions) an object holds. Outputs take uses, producers
// and regenerators add them, displays follow them; the object's click area is
// open exactly while the counter is ready.
#include <cstdint>
#include <vector>

#include "engine/core/Reflection.h"
#include "game/objects/IObjectComponent.h"
#include "game/objects/ObjectDelegates.h"

namespace engine {
class Collider2D;
}

namespace game {

class ProcessTimer;

class UseCounter : public engine::Component, public IObjectComponent {
    THC_COMPONENT(UseCounter, engine::Component)
  public:
    int32_t _useCount = 0;
    // A negative capacity locks the counter at 0 (an isotope partner holds the uses).
    int32_t _maxUseCount = 1;
    // Told, in subscription order, after every change of the count.
    std::vector<VoidDelegate> UseCountChange;
    engine::Ref<ProcessTimer> processTimer;
    engine::Ref<engine::Collider2D> ClickCollider;

    int32_t UseCount() const { return _useCount; }
    void UseCount(int32_t count) { UseCountSet(count); }
    int32_t MaxUseCount() const { return _maxUseCount; }
    void MaxUseCount(int32_t capacity);

    void OnStartObject() override;
    virtual void UseCountSet(int32_t count);
    virtual bool IsReady() const;
    // A positive amount adds; zero or less only asks whether the counter
    // would take something (the dry run of outputs).
    virtual bool AddUseCount(int32_t add);
    // Takes one use.
    virtual void Decreas();

    void Subscribe(VoidDelegate listener) { UseCountChange.push_back(std::move(listener)); }
    // True when the object has a staged timer that is not idle.
    bool TimerBusy() const;
    void SetClickEnabled(bool enabled);

    static void Reflect(engine::TypeBuilder<UseCounter>& t);

  protected:
    // Clamps and stores the count; tells the listeners when it changed.
    void StoreCount(int32_t count);
    void LogCount(const char* what) const;
};

}  // namespace game
