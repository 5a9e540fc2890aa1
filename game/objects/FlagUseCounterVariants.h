#pragma once
// Flag counters that behave a little differently:
//  - CleanImageFlagUseCounter leaves an empty object when its combination is taken;
//  - MaximizeFlagUseCounter only offers its last finished picture (a dish built
//    up step by step, taken only when complete);
//  - ContinualFlagUseCounter restarts cooking with every ingredient put in, and
//    only burning blocks it.
#include "game/objects/FlagUseCounter.h"

namespace game {

class CleanImageFlagUseCounter : public FlagUseCounter {
    THC_COMPONENT(CleanImageFlagUseCounter, FlagUseCounter)
  public:
    void Decreas() override;
};

class MaximizeFlagUseCounter : public FlagUseCounter {
    THC_COMPONENT(MaximizeFlagUseCounter, FlagUseCounter)
  public:
    Resource MaxSprite;
    void AddExistResourse() override;
    void TrySetOutputResourse(Resource res, int32_t count) override;
};

class ContinualFlagUseCounter : public FlagUseCounter {
    THC_COMPONENT(ContinualFlagUseCounter, FlagUseCounter)
  public:
    void UseCountSet(int32_t count) override;
    bool AddUseCount(int32_t add) override;
    void TryToActivateTimer() override;
    bool TimerIsUnableToUse() const override;
};

}  // namespace game
