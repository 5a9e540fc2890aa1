#pragma once
// A moment at which the game asks the publisher's library to show a
// promotion, and the moments the game knows.
#include <cstdint>

#include "game/publisher/Level.h"

namespace mvsdk {

enum class PromotionEventType : uint8_t {
    Unknown = 0,
    GameEndPreCredits = 1,
    GameEndPostCredits = 2,
    EndOfLevel = 4,
    MainMenu = 5,
    MapScene = 6,
};

struct PromotionEvent {
    PromotionEventType type = PromotionEventType::Unknown;
    uint8_t status = 0;  // 0 none, 1 won, 2 lost
    Level level;         // chapter 0, number 0, Unknown unless the moment names one

    static PromotionEvent MainMenu();
    static PromotionEvent MapScene();
    static PromotionEvent LevelEnd(const Level& level, bool isWon);
    static PromotionEvent GameEndPreCredits();
    // The companion app's button when the app is not installed, and the
    // support button: end-of-level moments of a made-up level 50 of chapter 50.
    static PromotionEvent MvAppNotInstalled();
    static PromotionEvent SupportButtonClick();
};

}  // namespace mvsdk
