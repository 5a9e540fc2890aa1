/*
 * Builds the promotion moments through Make, which leaves the level at its defaults unless one is
 * passed.
 */
#include "game/publisher/PromotionEvent.h"

namespace mvsdk {

namespace {
PromotionEvent Make(PromotionEventType type, uint8_t status, Level level = {}) {
    PromotionEvent e;
    e.type = type;
    e.status = status;
    e.level = level;
    return e;
}
// Shared by the two button events below, so only their status, 1 or 2, tells them apart.
constexpr Level kButtonLevel{50, 50, LevelType::Bonus};
}  // namespace

PromotionEvent PromotionEvent::MainMenu() {
    return Make(PromotionEventType::MainMenu, 0);
}

PromotionEvent PromotionEvent::MapScene() {
    return Make(PromotionEventType::MapScene, 0);
}

PromotionEvent PromotionEvent::LevelEnd(const Level& level, bool isWon) {
    // A won level gives status 1 and a lost one 2, as 0 means no outcome.
    return Make(PromotionEventType::EndOfLevel, isWon ? 1 : 2, level);
}

PromotionEvent PromotionEvent::GameEndPreCredits() {
    return Make(PromotionEventType::GameEndPreCredits, 0);
}

PromotionEvent PromotionEvent::MvAppNotInstalled() {
    return Make(PromotionEventType::EndOfLevel, 1, kButtonLevel);
}

PromotionEvent PromotionEvent::SupportButtonClick() {
    return Make(PromotionEventType::EndOfLevel, 2, kButtonLevel);
}

}  // namespace mvsdk
