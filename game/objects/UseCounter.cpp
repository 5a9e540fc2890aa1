/*
 * Keeps a count between zero and its capacity. UseCountSet passes a new count to StoreCount, which
 * clamps it, stores it and tells the listeners, and then matches the click area to IsReady.
 * AddUseCount is the guarded way in: a busy timer or a full counter refuses, otherwise the timer
 * is started and the count raised.
 */
#include "game/objects/UseCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Collider2D.h"
#include "game/objects/ProcessTimer.h"

namespace game {

THC_REGISTER_COMPONENT(UseCounter)

void UseCounter::Reflect(engine::TypeBuilder<UseCounter>& t) {
    t.Field("_useCount", &UseCounter::_useCount).Field("_maxUseCount", &UseCounter::_maxUseCount);
}

void UseCounter::MaxUseCount(int32_t capacity) {
    _maxUseCount = capacity;
    // Setting the same count again clamps it to the new capacity: 5 uses become 3 when the
    // capacity drops to 3.
    UseCountSet(_useCount);
}

void UseCounter::OnStartObject() {
    processTimer = GetComponent<ProcessTimer>();
    ClickCollider = GetComponent<engine::Collider2D>();
    UseCountSet(_useCount);
    // UseCountSet leaves the click area alone when the count stays the same, so its starting state
    // is set here.
    SetClickEnabled(IsReady());
}

void UseCounter::StoreCount(int32_t count) {
    // The outer max wins, so a capacity of -1 gives 0 for every count.
    int32_t next = std::max(0, std::min(count, _maxUseCount));
    if (next == _useCount) return;
    _useCount = next;
    // A listener may subscribe another one; the newcomer hears the next change.
    const size_t n = UseCountChange.size();
    for (size_t i = 0; i < n; ++i) {
        // Copied, since a listener that subscribes another may make the vector move its elements.
        VoidDelegate listener = UseCountChange[i];
        listener();
    }
}

void UseCounter::UseCountSet(int32_t count) {
    int32_t before = _useCount;
    StoreCount(count);
    if (_useCount != before) SetClickEnabled(IsReady());
}

bool UseCounter::IsReady() const {
    return _useCount > 0;
}

bool UseCounter::TimerBusy() const {
    return processTimer && processTimer->State != ProcessTimerState::IDLE;
}

void UseCounter::SetClickEnabled(bool enabled) {
    if (ClickCollider) ClickCollider->SetEnabled(enabled);
}

bool UseCounter::AddUseCount(int32_t add) {
    if (TimerBusy()) return false;
    if (_useCount >= _maxUseCount) {
        // The "full" signal: a puff from the object's own effect, if it has one.
        if (auto* fx = gameObject()->GetComponentInChildren<engine::ParticleBurst>(true)) fx->Play();
        return false;
    }
    // The dry run ends here, after both refusals and before the timer or the count is touched.
    if (add <= 0) return true;
    if (processTimer) processTimer->StartTimer();
    UseCountSet(_useCount + add);
    LogCount(" AddCountTo ");
    return true;
}

void UseCounter::Decreas() {
    UseCountSet(_useCount - 1);
    LogCount(" DecreasCountTo ");
}

void UseCounter::LogCount(const char* what) const {
    engine::Log::Info(gameObject()->name() + what + std::to_string(_useCount));
}

}  // namespace game
