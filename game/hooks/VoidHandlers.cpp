/*
 * Completes both level hooks without a wait, and an empty callback is skipped.
 */
#include "game/hooks/VoidHandlers.h"

namespace mvsdkInterface {

void VoidLevelEventsIntreface::OnMoveToNextScene(std::function<void()> OnEnd) {
    if (OnEnd) OnEnd();
}

engine::Routine VoidLevelEventsIntreface::BetweenLevelsCheck() {
    co_return;
}

}  // namespace mvsdkInterface
