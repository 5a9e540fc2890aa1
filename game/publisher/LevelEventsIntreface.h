#pragma once
// The publisher edition's level hooks: tracker and analytics events at a
// level's start and end, and the promotions of the main menu, the map and
// the loading screen between levels.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/hooks/ILevelEventsIntreface.h"
#include "game/publisher/PromotionEvent.h"

namespace mvsdkInterface {

class LevelEventsIntreface : public ILevelEventsIntreface,
                             public std::enable_shared_from_this<LevelEventsIntreface> {
  public:
    // The end-of-level promotion waiting for the next between-levels check.
    std::optional<mvsdk::PromotionEvent> LevelEnd;

    void OnLevelStartEvent() override;
    void OnEndLevelEvent(bool isHeartCollected, int starCount, int score) override;
    void OnMoveToNextScene(std::function<void()> OnEnd) override;
    // Asks for the end-of-level promotion (after the pre-credits one when
    // level 60 was won) and holds the loading screen until it is closed, for
    // a few seconds at most.
    engine::Routine BetweenLevelsCheck() override;
    void PromotionMainMenuEnforce() override;
    void PromotionMapSceneEnforce() override;

  private:
    static engine::Routine Check(std::shared_ptr<LevelEventsIntreface> self);
    // Which request's closing ends the wait; a late close of an older one is
    // ignored.
    uint64_t levelEndRequest_ = 0;
};

}  // namespace mvsdkInterface
