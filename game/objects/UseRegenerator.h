#pragma once
// Gives an object new uses by itself: every DeltaTime seconds, once the
// previous ones were used up, for `count` cycles. The instant variant hands
// out its first portion at the level start.
#include <cstdint>

#include "engine/core/Reflection.h"
#include "game/objects/IObjectComponent.h"

namespace game {

class UseCounter;

class UseRegenerator : public engine::Component, public IObjectComponent {
    THC_COMPONENT(UseRegenerator, engine::Component)
  public:
    float DeltaTime = 60;
    // Number of cycles.
    int32_t count = 5;
    // Uses given per cycle.
    int32_t deltaSize = 1;
    engine::Ref<UseCounter> _useCounter;

    void OnStartObject() override;
    virtual engine::Routine LiveCicle(int32_t n);

    static void Reflect(engine::TypeBuilder<UseRegenerator>& t) {
        t.Field("DeltaTime", &UseRegenerator::DeltaTime)
            .Field("count", &UseRegenerator::count)
            .Field("deltaSize", &UseRegenerator::deltaSize);
    }

  protected:
    // Waits frame by frame until the counter's uses are used up.
    engine::Routine WhileUsesLast();
};

class InstantUseRegenerator : public UseRegenerator {
    THC_COMPONENT(InstantUseRegenerator, UseRegenerator)
  public:
    engine::Routine LiveCicle(int32_t n) override;
};

}  // namespace game
