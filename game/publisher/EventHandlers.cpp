/*
 * Translates game events and menu clicks into analytics events, promotion requests and info
 * panels. The handlers keep no state: each builds its event, passes it to AnalyticsClient and, for
 * some buttons, goes on to an action that may end in the network error panel.
 */
#include "game/publisher/EventHandlers.h"

#include "engine/core/App.h"
#include "game/publisher/AnalyticsClient.h"
#include "game/publisher/InternetConnectionChecker.h"
#include "game/publisher/MvAppCaller.h"
#include "game/publisher/MvConstants.h"
#include "game/publisher/MvController.h"
#include "game/publisher/PublisherCalls.h"

namespace mvsdkInterface {

namespace {
void Send(const std::string& name) {
    AnalyticsClient::SendEvent(AppsFlyerEvent(name));
}

// Shared by both story handlers, so their events have the same five parameters. The running level
// number is turned into a chapter and a number within it by LevelBy; position and step tell the
// kinds of story apart.
void StoryFinished(int levelNumber, bool isSkipped, const char* position, const std::string& step) {
    AppsFlyerEvent e("story_finished");
    const mvsdk::Level level = MvController::LevelBy(levelNumber);
    e.Set("episode", level.chapter);
    e.Set("level", level.number);
    e.Set("skipped", isSkipped);
    e.Set("position", position);
    e.Set("story_step", step);
    AnalyticsClient::SendEvent(e);
}

void ShowIfNetworkError(mvsdk::ResultCode result) {
    // Other results show no panel.
    if (result == mvsdk::ResultCode::NetworkError) MvController::ShowInfoPanel(result);
}
}  // namespace

void EventHandler::OnAchievementUnlocked(const std::string& key) {
    // The unlock is reported twice, under different event and parameter names: through
    // TrackAppEvent and to AnalyticsClient.
    mvsdk::AppEvent unlocked{"achievementUnlocked", {}};
    unlocked.parameters.Set("id", key);
    TrackAppEvent(unlocked);
    AppsFlyerEvent e("achievement_unlocked");
    e.Set("achievement_name", key);
    AnalyticsClient::SendEvent(e);
}

void EventHandler::OnStoryFinished(int level, bool isSkipped, bool isBeforeLevel) {
    // A cartoon has the fixed step "1"; only its position varies.
    StoryFinished(level, isSkipped, isBeforeLevel ? "before" : "after", "1");
}

void EventHandler::OnLevelStoryFinished(int level, bool isSkipped) {
    // Here the step repeats the level's number within its chapter, as text.
    StoryFinished(level, isSkipped, "before_level", std::to_string(MvController::LevelBy(level).number));
}

void EventHandler::OnChangeLanguage(const std::string& oldLanguage, const std::string& newLanguage) {
    if (!MvController::IsInitialize() || oldLanguage == newLanguage) return;
    AppsFlyerEvent e("set_language");
    e.Set("new", newLanguage);
    e.Set("old", oldLanguage);
    AnalyticsClient::SendEvent(e);
}

void EventHandler::OnShopItemBought(const std::string& name) {
    AppsFlyerEvent e("shop_item_bought");
    e.Set("item", name);
    AnalyticsClient::SendEvent(e);
}

void ButonsEventHandler::MvButonClick() {
    // Sent before the start is tried, so the click is counted whether or not the app opens.
    Send("zarn_app_clicked");
    // When the app starts, the promotion is not requested.
    if (MvAppCaller::TryStartMarvoly()) return;
    ShowIfNetworkError(EnforcePromotion(mvsdk::PromotionEvent::MvAppNotInstalled()));
}

void ButonsEventHandler::HowToPlayClick() {
    Send("how_to_play");
}

void ButonsEventHandler::OpenFacebook() {
    // Check does its network work in the calling thread, so the click waits for the answer or the
    // failure.
    if (InternetConnectionChecker::Check())
        engine::App::OpenURL(MvConstants::Settings().FacebookLink);
    else
        MvController::ShowInfoPanel(mvsdk::ResultCode::NetworkError);
}

void ButonsEventHandler::OpenSupport() {
    ShowIfNetworkError(EnforcePromotion(mvsdk::PromotionEvent::SupportButtonClick()));
}

}  // namespace mvsdkInterface
