/*
 * Switches objects off by comparing the build's flags with what each component expects.
 */
#include "game/shell/Disabler.h"

#include "game/shell/GameController.h"

namespace game {

void Disabler::TryDisable(BUILDS_TYPE flag) {
    // With IsFlagActive false, an unset flag gives false == false and the object goes.
    if (GameController::IsTypeActive(flag) == IsFlagActive) gameObject()->SetActive(false);
}

void DisableIfCE::Awake() {
    if (GameController::isCollectorMode()) gameObject()->SetActive(false);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::Disabler)
THC_REGISTER_COMPONENT(game::DisableIfNotCE)
THC_REGISTER_COMPONENT(game::DisableIfNotMV)
THC_REGISTER_COMPONENT(game::DisableIfCE)
