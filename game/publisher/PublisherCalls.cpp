/*
 * Wraps the calls into the publisher's library so that a NativeCallError ends as a logged warning;
 * other exceptions still pass through.
 */
#include "game/publisher/PublisherCalls.h"

#include "engine/core/Log.h"
#include "game/publisher/MarvolySDK.h"
#include "game/publisher/NativeLibrary.h"

namespace mvsdkInterface {

void TrackAppEvent(const mvsdk::AppEvent& event) {
    try {
        mvsdk::AppEventTracker::trackEvent(event);
    } catch (const mvsdk::NativeCallError& e) {
        engine::Log::Warning("AppEventTracker: " + event.name + " not tracked: " + e.what());
    }
}

mvsdk::ResultCode EnforcePromotion(const mvsdk::PromotionEvent& event,
                                   std::function<void()> onPromotionClosed) {
    try {
        return mvsdk::Promotion::enforce(event, std::move(onPromotionClosed));
    } catch (const mvsdk::NativeCallError& e) {
        engine::Log::Warning(std::string("Promotion: not asked for: ") + e.what());
        // The same value can come from the library itself, so Unknown alone does not prove that
        // the call failed.
        return mvsdk::ResultCode::Unknown;
    }
}

// Chapter 2, number 3 gives "episode" = "2" and "level" = "3". Call it before setting other
// parameters, since the map keeps the order of insertion.
void AddLevelParameters(mvsdk::KeyValueMap& parameters, const mvsdk::Level& level) {
    parameters.Set("episode", level.chapter);
    parameters.Set("level", level.number);
    parameters.Set("level_type", mvsdk::ToString(level.type));
}

}  // namespace mvsdkInterface
