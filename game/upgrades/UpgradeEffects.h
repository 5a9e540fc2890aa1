#pragma once
// The effects of bought upgrades. Each belongs to the upgrade named by its
// key and changes nothing while that upgrade is not bought (its profile
// property is 0 or less, per difficulty). "Below" an effect means its own
// object and every active object under it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "game/level/IUpgradable.h"

namespace game {

class UpgradeEffect : public engine::Component, public IUpgradable {
    THC_COMPONENT(UpgradeEffect, engine::Component)
  public:
    // The upgrade's name, as the shop item that sells it stores it.
    std::string key;

    bool IsBought() const;

    static void Reflect(engine::TypeBuilder<UpgradeEffect>& t) { t.Field("key", &UpgradeEffect::key); }
};

// Extra tips: every client place below gets bonusTips = bonusTip.
class TipsUpgrade : public UpgradeEffect {
    THC_COMPONENT(TipsUpgrade, UpgradeEffect)
  public:
    int bonusTip = 5;
    void Upgrade() override;
    static void Reflect(engine::TypeBuilder<TipsUpgrade>& t) { t.Field("bonusTip", &TipsUpgrade::bonusTip); }
};

// More patient clients: the patience of every client place below runs down
// at this rate.
class WaitTimeUpgrade : public UpgradeEffect {
    THC_COMPONENT(WaitTimeUpgrade, UpgradeEffect)
  public:
    float timeScaleMultiplyer = 0.9f;
    void Upgrade() override;
    static void Reflect(engine::TypeBuilder<WaitTimeUpgrade>& t) {
        t.Field("timeScaleMultiplyer", &WaitTimeUpgrade::timeScaleMultiplyer);
    }
};

// Every worker of the level runs at this speed.
class WorkerSpeedUpgrade : public UpgradeEffect {
    THC_COMPONENT(WorkerSpeedUpgrade, UpgradeEffect)
  public:
    float speed = 10;
    void Upgrade() override;
    static void Reflect(engine::TypeBuilder<WorkerSpeedUpgrade>& t) {
        t.Field("speed", &WorkerSpeedUpgrade::speed);
    }
};

// Every process timer below gets these stage lengths (seconds).
class WorkingTimerUpgrade : public UpgradeEffect {
    THC_COMPONENT(WorkingTimerUpgrade, UpgradeEffect)
  public:
    float warmingUpTime = 10, steadyTime = 10, coolDownTime = 10;
    void Upgrade() override;
    static void Reflect(engine::TypeBuilder<WorkingTimerUpgrade>& t) {
        t.Field("warmingUpTime", &WorkingTimerUpgrade::warmingUpTime)
            .Field("steadyTime", &WorkingTimerUpgrade::steadyTime)
            .Field("coolDownTime", &WorkingTimerUpgrade::coolDownTime);
    }
};

// The worker station on the same object gets these work times (seconds);
// the level data sets both.
class WorkTimeUpgrade : public UpgradeEffect {
    THC_COMPONENT(WorkTimeUpgrade, UpgradeEffect)
  public:
    float preWorkTime = 0, workTime = 0;
    void Upgrade() override;
    static void Reflect(engine::TypeBuilder<WorkTimeUpgrade>& t) {
        t.Field("preWorkTime", &WorkTimeUpgrade::preWorkTime).Field("workTime", &WorkTimeUpgrade::workTime);
    }
};

}  // namespace game
