/*
 * Three small departures from FlagUseCounter, each wrapping the base behaviour: one clears both of
 * its pictures before a use is taken, one reduces its list of finished pictures to the last one
 * and offers nothing else, and one ties its click area to a finished picture and restarts the
 * timer when asked to start it.
 */
#include "game/objects/FlagUseCounterVariants.h"

#include "engine/render/SpriteRenderer.h"
#include "game/objects/Output.h"
#include "game/objects/ProcessTimer.h"

namespace game {

THC_REGISTER_COMPONENT(CleanImageFlagUseCounter)
THC_REGISTER_COMPONENT(MaximizeFlagUseCounter)
THC_REGISTER_COMPONENT(ContinualFlagUseCounter)

void CleanImageFlagUseCounter::Decreas() {
    if (AnimatedSpriteRenderer) AnimatedSpriteRenderer->sprite = nullptr;
    if (SecondAnimatedSpriteRenderer) SecondAnimatedSpriteRenderer->sprite = nullptr;
    FlagUseCounter::Decreas();
}

void MaximizeFlagUseCounter::AddExistResourse() {
    // end() stands for "no picture found". With the list A, B, null the search settles on B,
    // MaxSprite becomes B and A is cleared, so the list holds only B by the time the base call
    // runs.
    auto last = EndCraftSprites.end();
    for (auto it = EndCraftSprites.begin(); it != EndCraftSprites.end(); ++it)
        if (*it) last = it;
    if (last != EndCraftSprites.end()) {
        MaxSprite = *last;
        for (auto it = EndCraftSprites.begin(); it != last; ++it) *it = nullptr;
    }
    FlagUseCounter::AddExistResourse();
}

void MaximizeFlagUseCounter::TrySetOutputResourse(Resource res, int32_t count) {
    // An unfinished combination cannot be taken.
    if (_output) _output->SetResourse(res == MaxSprite ? res : nullptr, count);
}

void ContinualFlagUseCounter::UseCountSet(int32_t count) {
    StoreCount(count);
    // It opens its click area on a finished picture and never closes it here.
    if (IsEndCraftSprite(ShownSprite())) SetClickEnabled(true);
}

bool ContinualFlagUseCounter::AddUseCount(int32_t add) {
    // Judged by the picture shown before this add, as the base call comes after it.
    SetClickEnabled(IsEndCraftSprite(ShownSprite()));
    return FlagUseCounter::AddUseCount(add);
}

void ContinualFlagUseCounter::TryToActivateTimer() {
    if (processTimer) processTimer->RestartTimer();
}

bool ContinualFlagUseCounter::TimerIsUnableToUse() const {
    return processTimer && processTimer->State == ProcessTimerState::COOL_DOWN;
}

}  // namespace game
