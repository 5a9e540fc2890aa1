#pragma once
// The moments of a level that the publisher layer hears about.
#include <functional>

#include "engine/core/Routine.h"

namespace mvsdkInterface {

class ILevelEventsIntreface {
  public:
    virtual ~ILevelEventsIntreface() = default;
    // A level or the card game starts.
    virtual void OnLevelStartEvent() = 0;
    // A level or the card game ends with this many stars and this score.
    virtual void OnEndLevelEvent(bool isHeartCollected, int starCount, int score) = 0;
    // The level is left; OnEnd performs the scene change.
    virtual void OnMoveToNextScene(std::function<void()> OnEnd) = 0;
    // The loading screen runs it to its end before the next scene appears.
    virtual engine::Routine BetweenLevelsCheck() = 0;
    virtual void PromotionMainMenuEnforce() = 0;
    virtual void PromotionMapSceneEnforce() = 0;
};

}  // namespace mvsdkInterface
