#include "game/objects/UseRegenerator.h"

#include "game/objects/UseCounter.h"

namespace game {

THC_REGISTER_COMPONENT(UseRegenerator)
THC_REGISTER_COMPONENT(InstantUseRegenerator)

void UseRegenerator::OnStartObject() {
    _useCounter = GetComponent<UseCounter>();
    if (_useCounter) StartRoutine(LiveCicle(count));
}

engine::Routine UseRegenerator::WhileUsesLast() {
    co_await engine::While([this] { return _useCounter && _useCounter->UseCount() > 0; });
}

engine::Routine UseRegenerator::LiveCicle(int32_t n) {
    co_await engine::NextFrame();
    for (int32_t i = 0; i < n; ++i) {
        co_await engine::Seconds(DeltaTime);
        if (!_useCounter) co_return;
        _useCounter->AddUseCount(deltaSize);
        co_await WhileUsesLast();
    }
}

engine::Routine InstantUseRegenerator::LiveCicle(int32_t n) {
    // The first portion is there at once, and the first wait does not wait
    // for it to be used up.
    if (_useCounter) _useCounter->AddUseCount(deltaSize);
    co_await UseRegenerator::LiveCicle(n - 1);
}

}  // namespace game
