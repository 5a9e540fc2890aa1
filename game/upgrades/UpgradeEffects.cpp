/*
 * Applies bought upgrades to the level by overwriting settings on its components. Each Upgrade
 * first asks IsBought, which reads the profile property named by key, and changes nothing when
 * that is not above zero. The tips, waiting and timer effects search the subtree of their own
 * object, the work time effect looks only beside itself, and the worker speed goes through one
 * static call.
 */
#include "game/upgrades/UpgradeEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/actors/Worker.h"
#include "game/level/visits/ClientPlace.h"
#include "game/objects/ProcessTimer.h"
#include "game/objects/WorkerController.h"
#include "game/progress/ProfileManager.h"

namespace game {

bool UpgradeEffect::IsBought() const {
    return ProfileManager::GetProperty(key) > 0;
}

void TipsUpgrade::Upgrade() {
    if (!IsBought()) return;
    // The bonus is assigned, not added, so a second call leaves 5 at 5.
    for (ClientPlace* place : gameObject()->GetComponentsInChildren<ClientPlace>())
        place->bonusTips = bonusTip;
}

void WaitTimeUpgrade::Upgrade() {
    if (!IsBought()) return;
    for (ClientPlace* place : gameObject()->GetComponentsInChildren<ClientPlace>())
        place->timeScaleMultiplyer = timeScaleMultiplyer;
}

void WorkerSpeedUpgrade::Upgrade() {
    if (IsBought()) Worker::SetSpeed(speed);
}

void WorkingTimerUpgrade::Upgrade() {
    if (!IsBought()) return;
    for (ProcessTimer* timer : gameObject()->GetComponentsInChildren<ProcessTimer>())
        timer->SetTimeToStates(warmingUpTime, steadyTime, coolDownTime);
}

void WorkTimeUpgrade::Upgrade() {
    if (!IsBought()) return;
    if (auto* station = GetComponent<WorkerController>())
        station->SetWorkTime(preWorkTime, workTime);
    else
        engine::Log::Error(gameObject()->name() + " WorkTimeUpgrade has no WorkerController beside it");
}

}  // namespace game

THC_REGISTER_COMPONENT(game::TipsUpgrade)
THC_REGISTER_COMPONENT(game::WaitTimeUpgrade)
THC_REGISTER_COMPONENT(game::WorkerSpeedUpgrade)
THC_REGISTER_COMPONENT(game::WorkingTimerUpgrade)
THC_REGISTER_COMPONENT(game::WorkTimeUpgrade)
