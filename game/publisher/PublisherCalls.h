#pragma once
// The working hooks' calls into the publisher's library. A call the library
// cannot take (its entry is missing) is logged and reads as not done, so a
// hook never stops the game.
#include <functional>

#include "game/publisher/Level.h"
#include "game/publisher/PromotionEvent.h"
#include "game/publisher/SdkTypes.h"

namespace mvsdkInterface {

void TrackAppEvent(const mvsdk::AppEvent& event);
// Unknown when the library could not be asked.
mvsdk::ResultCode EnforcePromotion(const mvsdk::PromotionEvent& event,
                                   std::function<void()> onPromotionClosed = {});
// "episode", "level" and "level_type" of a level, the first parameters of the
// level events.
void AddLevelParameters(mvsdk::KeyValueMap& parameters, const mvsdk::Level& level);

}  // namespace mvsdkInterface
