#pragma once
// What an object gives when it is worked: a resource onto the player's tray,
// or an amount that flies over to one of its dependent counters (an
// ingredient box filling a plate). Each activation takes one use of the
// object's own counter, if it has one; without a counter it is an endless
// source.
#include <cstdint>
#include <vector>

#include "engine/core/Reflection.h"
#include "game/common/Resource.h"
#include "game/objects/IObjectComponent.h"
#include "game/objects/UseCounter.h"

namespace game {

class Output : public engine::Component, public IObjectComponent {
    THC_COMPONENT(Output, engine::Component)
  public:
    Resource Resourse;
    // The amount a dependent counter receives (for a combining plate: the
    // ingredient's code weight).
    int32_t Count = 1;
    // Counters that take the output instead of the tray; none when the list
    // is empty or starts with an empty entry.
    std::vector<engine::Ref<UseCounter>> DependedObjects{engine::Ref<UseCounter>()};
    engine::Ref<UseCounter> _useCounter;
    // The hidden picture that flies to a dependent counter.
    engine::Ref<engine::GameObject> resourseAnimation;

    void OnStartObject() override;
    // Would an activation succeed now?
    virtual bool Check();
    // Gives the output; false when nothing was given.
    virtual bool Activate();
    void SetResourse(Resource res, int32_t count) {
        Resourse = std::move(res);
        Count = count;
    }
    // Makes what this object gives (and what its dependent counters give)
    // orderable in the level, while the object is in play.
    void AddExistResourse();

    static constexpr float kFlightTime = 0.4f;

    static void Reflect(engine::TypeBuilder<Output>& t) {
        t.Field("Resourse", &Output::Resourse)
            .Field("Count", &Output::Count)
            .Field("DependedObjects", &Output::DependedObjects);
    }

  protected:
    bool HasDependents() const;
    // The own counter is there and empty.
    bool OwnCounterEmpty() const;
    void TakeOwnUse();
    UseCounter* FirstAcceptingDependent() const;
    // Gives the first dependent counter one use after `seconds` of game time.
    void WakeFirstDependent(float seconds);

  private:
    void Register(std::vector<const Output*>& visited);
    engine::Routine Fly(Resource res, int32_t count, engine::Ref<UseCounter> target);
    engine::Routine WakeAfter(float seconds, engine::Ref<UseCounter> target);
};

}  // namespace game
