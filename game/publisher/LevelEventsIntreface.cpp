/*
 * Reports the start and end of a level to the tracker and to analytics, and carries the
 * end-of-level promotion over to the loading screen. OnEndLevelEvent leaves that promotion in
 * LevelEnd; the next BetweenLevelsCheck asks for it and then waits, frame by frame, until LevelEnd
 * is empty. The closing callback, a refused request or the time limit empties it.
 */
#include "game/publisher/LevelEventsIntreface.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/publisher/AnalyticsClient.h"
#include "game/publisher/MvConstants.h"
#include "game/publisher/MvController.h"
#include "game/publisher/PublisherCalls.h"

namespace mvsdkInterface {

namespace {
std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void LevelEventsIntreface::OnLevelStartEvent() {
    const mvsdk::Level level = MvController::LastLevel();
    mvsdk::AppEvent started{"levelStart", {}};
    started.parameters.Set("level", level.ToString());
    TrackAppEvent(started);
    AppsFlyerEvent analytics("level_started");
    AddLevelParameters(analytics, level);
    AnalyticsClient::SendEvent(analytics);
}

void LevelEventsIntreface::OnEndLevelEvent(bool isHeartCollected, int starCount, int score) {
    const mvsdk::Level level = MvController::LastLevel();
    // One star is enough for a win; with 0 stars the tracker event is levelFailed and carries the
    // level alone.
    const bool won = starCount > 0;
    mvsdk::AppEvent ended{won ? "levelCompleted" : "levelFailed", {}};
    ended.parameters.Set("level", level.ToString());
    if (won) {
        ended.parameters.Set("stars", starCount);
        ended.parameters.Set("mouse", isHeartCollected);
    }
    TrackAppEvent(ended);

    AppsFlyerEvent analytics("level_played");
    AddLevelParameters(analytics, level);
    analytics.Set("event_achieved", isHeartCollected);
    analytics.Set("has_event", level.type != mvsdk::LevelType::Bonus);
    const auto& game = MvController::GameEventHandler;
    analytics.Set("difficulty", Lower(game ? game->GetDifficulty() : std::string()));
    analytics.Set("mouse_found", false);
    analytics.Set("score", score);
    analytics.Set("stars_achieved", starCount);
    analytics.Set("won", won);
    AnalyticsClient::SendEvent(analytics);

    // Replaces a promotion still waiting from an earlier level, so the next check asks for the
    // latest one.
    LevelEnd = mvsdk::PromotionEvent::LevelEnd(level, won);
}

void LevelEventsIntreface::OnMoveToNextScene(std::function<void()> OnEnd) {
    if (OnEnd) OnEnd();
}

engine::Routine LevelEventsIntreface::BetweenLevelsCheck() {
    // The coroutine holds this shared pointer as its parameter, which keeps the object alive
    // across frames. The object must already be owned by a shared_ptr, or shared_from_this throws.
    return Check(shared_from_this());
}

engine::Routine LevelEventsIntreface::Check(std::shared_ptr<LevelEventsIntreface> self) {
    if (!self->LevelEnd) co_return;
    // Status 1 is a won level. This promotion is not waited for: it gets no closing callback.
    if (self->LevelEnd->status == 1 && self->LevelEnd->level.number == 60)
        EnforcePromotion(mvsdk::PromotionEvent::GameEndPreCredits());
    const uint64_t request = ++self->levelEndRequest_;
    std::weak_ptr<LevelEventsIntreface> weak = self;
    // The callback holds a weak pointer, so a promotion left open does not keep the hooks alive.
    const mvsdk::ResultCode result = EnforcePromotion(*self->LevelEnd, [weak, request] {
        if (auto hooks = weak.lock(); hooks && hooks->levelEndRequest_ == request) hooks->LevelEnd.reset();
    });
    // Without success no closing callback will come, so the wait below must be skipped.
    if (result != mvsdk::ResultCode::Success) self->LevelEnd.reset();

    const double limit = MvConstants::Settings().PromotionCloseTimeoutSeconds;
    const double until = engine::Time::unscaledTime() + limit;
    while (self->LevelEnd && engine::Time::unscaledTime() < until) co_await engine::NextFrame();
    if (self->LevelEnd) {
        engine::Log::Warning("LevelEventsIntreface: the end-of-level promotion was not closed within " +
                             std::to_string(static_cast<int>(limit)) + " s; the game goes on");
        self->LevelEnd.reset();
        // Makes the late closing stale: if request 3 times out, the counter becomes 4 and the next
        // check uses 5, so closing 3 cannot clear a later level's promotion.
        ++self->levelEndRequest_;
    }
}

void LevelEventsIntreface::PromotionMainMenuEnforce() {
    EnforcePromotion(mvsdk::PromotionEvent::MainMenu());
}

void LevelEventsIntreface::PromotionMapSceneEnforce() {
    EnforcePromotion(mvsdk::PromotionEvent::MapScene());
}

}  // namespace mvsdkInterface
