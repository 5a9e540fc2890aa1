// The publisher edition's working hooks on the stand-in library: set-up and
// consent, every analytics and tracker event with its parameters, the
// promotions and the wait between levels.
#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/publisher/Dispatcher.h"
#include "game/publisher/EventHandlers.h"
#include "game/publisher/LevelEventsIntreface.h"
#include "game/publisher/MvAppCaller.h"
#include "game/publisher/MvConstants.h"
#include "game/publisher/RequestReviewer.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using mvsdkInterface::MvController;
using nlohmann::json;
using thc_test::hand;

// Builds the object that one line of the event files holds, so a whole file can be compared with a
// vector of these. Without params the array is empty, and the line must then hold an empty array
// too.
json Event(const std::string& name, json params = json::array()) {
    return {{"event", name}, {"params", params}};
}

class PublisherHooksTest : public thc_test::PublisherTest {
  protected:
    PublisherHooksTest() {
        // The dispatcher has to exist before MvController::Initialize runs in SetUp. The engine it
        // lives in is a member of the base fixture and is therefore already built here.
        mvsdkInterface::Dispatcher::Initialize(
            engine::GameObject::Create("Dispatcher")->AddComponent<mvsdkInterface::Dispatcher>());
    }
    // Launcher is static and a test may set it to a lambda that refers to its own locals, so it
    // must not outlast the test.
    ~PublisherHooksTest() override { mvsdkInterface::MvAppCaller::Launcher = nullptr; }

    // Sets the layer up on the stand-in library and waits for its answers.
    void SetUp() override {
        MvController::Initialize(game_, [this] { accepted_ = true; });
        // Consent and service start-up answer separately: one sets accepted_, the other makes the
        // game reload its scene. Waiting for both keeps a late answer from landing in the middle
        // of a test, and a timeout here stops the test body from running.
        ASSERT_TRUE(StepUntil([this] { return accepted_ && game_->reloads == 1; }));
    }

    std::shared_ptr<thc_test::FakeGame> game_ = std::make_shared<thc_test::FakeGame>();
    bool accepted_ = false;
};

TEST_F(PublisherHooksTest, SetUpInstallsTheWorkingHooksAndReportsTheStart) {
    EXPECT_TRUE(MvController::IsInitialize());
    // MvController also has inert hooks of the same interfaces, so a non-null pointer would prove
    // nothing. The cast shows that the working class is the one installed.
    EXPECT_NE(dynamic_cast<mvsdkInterface::LevelEventsIntreface*>(MvController::LevelEventsIntreface.get()),
              nullptr);
    EXPECT_NE(dynamic_cast<mvsdkInterface::EventHandler*>(MvController::EventHandler.get()), nullptr);
    EXPECT_NE(dynamic_cast<mvsdkInterface::ButonsEventHandler*>(MvController::ButonsEventHandler.get()),
              nullptr);
    EXPECT_EQ(Events("analytics.jsonl"), std::vector<json>{Event("app_opened")});
    // A second set-up is ignored.
    bool again = false;
    // The layer is already accepted at this point, so this call's callback is dropped rather than
    // run at once or queued for a later frame.
    MvController::Initialize(game_, [&] { again = true; });
    Frames(30);
    EXPECT_FALSE(again);
}

struct LevelCase {
    int level;
    bool heart;
    int stars, score;
    const char* difficulty;
    // started and played hold parameter lists alone, because their event names are fixed. tracked
    // is a whole event, as its name depends on whether the level was won.
    json started, tracked, played;
};

TEST_F(PublisherHooksTest, ALevelsStartAndEndAreReportedWithTheirParameters) {
    // The episode comes from FakeGame::GetSettingIndex: level 1 gives (1 - 1) / 10 + 1 = 1, level
    // 103 gives 103 - 100 = 3 and level 62 gives 62 - 60 = 2. Zero stars count as a loss, which
    // sends levelFailed without stars or mouse. The heart argument shows up as event_achieved in
    // the analytics and as mouse in the tracker.
    const LevelCase cases[] = {
        {1, false, 2, 350, "NORMAL", json::parse(R"([["level","1_1_story"]])"),
         Event("levelCompleted", json::parse(R"([["level","1_1_story"],["stars","2"],["mouse","false"]])")),
         json::parse(R"([["episode","1"],["level","1"],["level_type","story"],["event_achieved","false"],
                          ["has_event","true"],["difficulty","normal"],["mouse_found","false"],["score","350"],
                          ["stars_achieved","2"],["won","true"]])")},
        {103, true, 0, 40, "HARD", json::parse(R"([["level","3_103_bonus"]])"),
         Event("levelFailed", json::parse(R"([["level","3_103_bonus"]])")),
         json::parse(R"([["episode","3"],["level","103"],["level_type","bonus"],["event_achieved","true"],
                          ["has_event","false"],["difficulty","hard"],["mouse_found","false"],["score","40"],
                          ["stars_achieved","0"],["won","false"]])")},
        {62, true, 3, 900, "EASY", json::parse(R"([["level","2_62_challenge"]])"),
         Event("levelCompleted",
               json::parse(R"([["level","2_62_challenge"],["stars","3"],["mouse","true"]])")),
         json::parse(R"([["episode","2"],["level","62"],["level_type","challenge"],["event_achieved","true"],
                          ["has_event","true"],["difficulty","easy"],["mouse_found","false"],["score","900"],
                          ["stars_achieved","3"],["won","true"]])")},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        // Both files grow with each event. Removing them leaves this case's lines alone to
        // compare, without those of the case before or the app_opened line from SetUp.
        std::filesystem::remove(engine::App::persistentDataPath() / "analytics.jsonl");
        std::filesystem::remove(engine::App::persistentDataPath() / "publisher.jsonl");
        game_->level = c.level;
        game_->difficulty = c.difficulty;
        MvController::LevelEventsIntreface->OnLevelStartEvent();
        MvController::LevelEventsIntreface->OnEndLevelEvent(c.heart, c.stars, c.score);
        EXPECT_EQ(Events("publisher.jsonl"), (std::vector<json>{Event("levelStart", c.started), c.tracked}));
        // level_started carries the first three parameters of level_played, namely episode, level
        // and level type, so they are taken from the same expected list.
        EXPECT_EQ(
            Events("analytics.jsonl"),
            (std::vector<json>{Event("level_started", json::array({c.played[0], c.played[1], c.played[2]})),
                               Event("level_played", c.played)}));
    }
}

TEST_F(PublisherHooksTest, StoryLanguageAwardAndShopEventsCarryTheirParameters) {
    auto& events = MvController::EventHandler;
    events->OnAchievementUnlocked("Cook_Ü");
    // The level comes from the argument, not from the game, whose level is still 1 here: 11 gives
    // episode (11 - 1) / 10 + 1 = 2, and 61 gives 61 - 60 = 1. The second argument is the skipped
    // flag; the third chooses "before" when true and "after" when false.
    events->OnStoryFinished(11, true, false);
    events->OnStoryFinished(61, false, true);
    events->OnLevelStoryFinished(5, false);
    events->OnChangeLanguage("en", "de");
    events->OnChangeLanguage("de", "de");  // no change, nothing sent
    events->OnShopItemBought("Tips_1");
    // Logging in leaves no line in either file; the comparisons below would fail on an extra one.
    events->TryLogIn();
    EXPECT_EQ(Events("analytics.jsonl"),
              (std::vector<json>{
                  Event("app_opened"),
                  Event("achievement_unlocked", json::parse(R"([["achievement_name","Cook_Ü"]])")),
                  Event("story_finished", json::parse(R"([["episode","2"],["level","11"],["skipped","true"],
                                                         ["position","after"],["story_step","1"]])")),
                  Event("story_finished", json::parse(R"([["episode","1"],["level","61"],["skipped","false"],
                                                         ["position","before"],["story_step","1"]])")),
                  Event("story_finished", json::parse(R"([["episode","1"],["level","5"],["skipped","false"],
                                                         ["position","before_level"],["story_step","5"]])")),
                  Event("set_language", json::parse(R"([["new","de"],["old","en"]])")),
                  Event("shop_item_bought", json::parse(R"([["item","Tips_1"]])")),
              }));
    // Of all these calls, the achievement alone also goes to the tracker. The others are analytics
    // events.
    EXPECT_EQ(Events("publisher.jsonl"),
              std::vector<json>{Event("achievementUnlocked", json::parse(R"([["id","Cook_Ü"]])"))});
}

TEST_F(PublisherHooksTest, TheMenusButtonsSendTheirEventsAndFallBackToPromotions) {
    auto& buttons = MvController::ButonsEventHandler;
    buttons->HowToPlayClick();
    buttons->MvButonClick();  // no companion app on this desktop: its promotion instead
    buttons->OpenSupport();
    std::string started;
    // Returning true reports that the app was started. The click is still sent as an event, but
    // asks for no promotion, so the list below holds just the two from the earlier clicks.
    mvsdkInterface::MvAppCaller::Launcher = [&](const std::string& package) {
        started = package;
        return true;
    };
    buttons->MvButonClick();
    EXPECT_EQ(started, mvsdkInterface::MvConstants::Settings().CompanionAppPackage);
    EXPECT_EQ(Events("analytics.jsonl"),
              (std::vector<json>{Event("app_opened"), Event("how_to_play"), Event("zarn_app_clicked"),
                                 Event("zarn_app_clicked")}));
    EXPECT_EQ(Promotions(), (std::vector<json>{json::parse(R"({"promotion":[4,1,50,50,2],"result":5})"),
                                               json::parse(R"({"promotion":[4,2,50,50,2],"result":5})")}));
    // Text for the player could arrive some frames after the click, so a few frames pass before
    // the list is checked for being empty.
    Frames(2);
    EXPECT_TRUE(game_->infoTexts.empty());  // only a network error is shown
}

TEST_F(PublisherHooksTest, TheMenuAndMapPromotionsAreAskedFor) {
    MvController::LevelEventsIntreface->PromotionMainMenuEnforce();
    MvController::LevelEventsIntreface->PromotionMapSceneEnforce();
    EXPECT_EQ(Promotions(), (std::vector<json>{json::parse(R"({"promotion":[5,0,0,0,0],"result":5})"),
                                               json::parse(R"({"promotion":[6,0,0,0,0],"result":5})")}));
}

TEST_F(PublisherHooksTest, WinningTheLastStoryLevelAsksForThePreCreditsPromotionFirst) {
    auto* owner = MvController::Instance.get();
    // Level 60 is the last one that GetSettingIndex counts in tens: (60 - 1) / 10 + 1 = 6, the 6
    // next to the 60 in the expected promotions. The win asks for the pre-credits promotion and
    // then the end-of-level one; the loss with zero stars asks for the end-of-level one alone.
    game_->level = 60;
    auto& hooks = MvController::LevelEventsIntreface;
    hooks->OnEndLevelEvent(false, 1, 100);
    // The routine runs up to its first wait inside StartRoutine. With no promotion shown it has
    // nothing to wait for and is finished before a single frame is stepped.
    EXPECT_FALSE(owner->StartRoutine(hooks->BetweenLevelsCheck()).running());  // nothing shown, no wait
    hooks->OnEndLevelEvent(false, 0, 10);
    EXPECT_FALSE(owner->StartRoutine(hooks->BetweenLevelsCheck()).running());
    EXPECT_FALSE(owner->StartRoutine(hooks->BetweenLevelsCheck()).running());  // once per level end
    EXPECT_EQ(Promotions(), (std::vector<json>{json::parse(R"({"promotion":[1,0,0,0,0],"result":5})"),
                                               json::parse(R"({"promotion":[4,1,6,60,1],"result":5})"),
                                               json::parse(R"({"promotion":[4,2,6,60,1],"result":5})")}));
}

TEST_F(PublisherHooksTest, TheLoadingScreenWaitsUntilTheEndOfLevelPromotionIsClosed) {
    // The variable has to be set before the level end asks for its promotion. The base fixture
    // unsets it again, so other tests keep the answer of a promotion that is not shown.
    setenv("MARVOLYSDK_STUB_PROMOTIONS", "shown", 1);
    auto* owner = MvController::Instance.get();
    auto* hooks =
        dynamic_cast<mvsdkInterface::LevelEventsIntreface*>(MvController::LevelEventsIntreface.get());
    hooks->OnEndLevelEvent(true, 3, 100);
    auto check = owner->StartRoutine(hooks->BetweenLevelsCheck());
    // Frames steps without sleeping, so hardly any real time passes for the library's thread.
    // StepUntil below sleeps between frames and gives it the time to close the promotion.
    Frames(3);
    EXPECT_TRUE(check.running());
    ASSERT_TRUE(StepUntil([&] { return !check.running(); }));
    // LevelEnd holds the level end being waited for. It must be empty once the wait is over, or
    // the next check would wait for a promotion that has already closed.
    EXPECT_FALSE(hooks->LevelEnd.has_value());
}

TEST_F(PublisherHooksTest, TheReviewPromptOnlyLogsTheStoresError) {
    std::vector<std::string> lines;
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel, const std::string& m, const std::string&) {
            if (m.rfind("ReviewErrorCode", 0) == 0) lines.push_back(m);
        });
    // No review service is set for this first request, which gives the PlayStoreNotFound line. The
    // second request gets LaunchFails and goes one step further, so both error lines are covered.
    MvController::RequestReviewFlow();
    Frames(3);

    struct LaunchFails : mvsdkInterface::IReviewService {
        engine::Routine RequestReviewFlow(std::shared_ptr<Answer> a) override {
            a->reviewInfo = "info";
            co_return;
        }
        engine::Routine LaunchReviewFlow(std::string info, std::shared_ptr<Answer> a) override {
            // The error appears one frame after the launch begins. A caller that read the answer
            // without waiting for this routine to end would miss it.
            co_await engine::NextFrame();
            a->error = "launch failed with " + info;
        }
    };
    mvsdkInterface::RequestReviewer::Service = std::make_shared<LaunchFails>();
    MvController::RequestReviewFlow();
    Frames(3);
    mvsdkInterface::RequestReviewer::Service = nullptr;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(lines, (std::vector<std::string>{"ReviewErrorCode: PlayStoreNotFound",
                                               "ReviewErrorCode_2: launch failed with info"}));
}

class HandLibraryTest : public thc_test::PublisherTest {
  protected:
    HandLibraryTest() {
        // The base fixture has just pointed the layer at the library chosen by path; this puts the
        // hand-driven functions in its place. There is no SetUp here: each test calls Initialize
        // itself and decides when, or whether, the answers come.
        thc_test::UseHandLibrary();
        mvsdkInterface::Dispatcher::Initialize(
            engine::GameObject::Create("Dispatcher")->AddComponent<mvsdkInterface::Dispatcher>());
    }
    std::shared_ptr<thc_test::FakeGame> game_ = std::make_shared<thc_test::FakeGame>();
};

TEST_F(HandLibraryTest, AFailedConsentTellsThePlayerAndAcceptingAgainAsksAgain) {
    int accepted = 0;
    MvController::Initialize(game_, [&] { ++accepted; });
    ASSERT_EQ(hand.initializeCalls, 1);
    hand.config.onConsentFlowFinished(12, nullptr);  // ConsentDialogError
    hand.config.onInitialized(nullptr);
    // The callbacks were called directly, but their effect on the game is looked for after frames
    // have been stepped.
    Frames(2);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(game_->infoTexts, std::vector<std::string>{"ConsentFlowFailed"});
    EXPECT_EQ(game_->reloads, 1);

    // The accept button again: the library asks for consent once more, without
    // starting the services twice.
    MvController::Initialize(game_, [&] { accepted += 10; });
    ASSERT_EQ(hand.initializeCalls, 2);
    EXPECT_EQ(hand.config.onInitialized, nullptr);
    hand.config.onConsentFlowFinished(1, nullptr);
    Frames(1);
    EXPECT_EQ(accepted, 10);
    // Once consent has been given, a further call no longer reaches the library, so the count
    // stays at 2.
    MvController::Initialize(game_, [&] { accepted += 100; });
    EXPECT_EQ(hand.initializeCalls, 2);
}

TEST_F(HandLibraryTest, TheWaitBetweenLevelsEndsOnlyWhenItsOwnPromotionCloses) {
    // No consent answer is given in this test. The working hooks are in place as soon as
    // Initialize returns, and the cast below relies on that.
    MvController::Initialize(game_);
    auto* owner = MvController::Instance.get();
    auto* hooks =
        dynamic_cast<mvsdkInterface::LevelEventsIntreface*>(MvController::LevelEventsIntreface.get());
    game_->level = 60;
    hooks->OnEndLevelEvent(false, 3, 500);
    auto check = owner->StartRoutine(hooks->BetweenLevelsCheck());
    ASSERT_EQ(hand.types, (std::vector<uint8_t>{1, 4}));  // pre-credits, then end of level
    // Each entry pairs the closed callback with the data pointer passed along with it. Handing
    // back the same pointer is how the layer learns which promotion has closed.
    hand.shown[0].first(hand.shown[0].second);            // the pre-credits promotion closes
    Frames(5);
    EXPECT_TRUE(check.running());
    hand.shown[1].first(hand.shown[1].second);
    Frames(2);
    EXPECT_FALSE(check.running());
}

TEST_F(HandLibraryTest, TheWaitBetweenLevelsEndsAfterItsLimitWhenNothingCloses) {
    auto& settings = mvsdkInterface::MvConstants::Settings();
    const float limit = settings.PromotionCloseTimeoutSeconds;
    settings.PromotionCloseTimeoutSeconds = 1;
    std::vector<std::string> warnings;
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel level, const std::string& m, const std::string&) {
            if (level == engine::LogLevel::Warning) warnings.push_back(m);
        });
    MvController::Initialize(game_);
    auto* owner = MvController::Instance.get();
    auto* hooks =
        dynamic_cast<mvsdkInterface::LevelEventsIntreface*>(MvController::LevelEventsIntreface.get());
    hooks->OnEndLevelEvent(false, 1, 100);
    auto check = owner->StartRoutine(hooks->BetweenLevelsCheck());
    // At 1/60 s a frame, 55 frames are about 0.92 s, just inside the limit of 1 s, and the 10
    // after them bring it to about 1.08 s, just past it.
    Frames(55);
    EXPECT_TRUE(check.running());
    Frames(10);
    EXPECT_FALSE(check.running());
    engine::Log::RemoveListener(listener);
    // The settings are shared by all tests, so the limit is put back before the first ASSERT that
    // could leave the test early.
    settings.PromotionCloseTimeoutSeconds = limit;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("not closed within 1 s"), std::string::npos) << warnings[0];
    // The late close of that promotion leaves the next level's alone.
    hooks->OnEndLevelEvent(false, 1, 100);
    // shown[0] belongs to the level end that timed out, while LevelEnd now holds the second one.
    // If a close did not carry its own level end with it, this would end the wait for the wrong
    // promotion.
    hand.shown[0].first(hand.shown[0].second);
    Frames(2);
    EXPECT_TRUE(hooks->LevelEnd.has_value());
}

TEST_F(HandLibraryTest, WithoutTheLibraryTheInertHooksStayAndTheGameGoesOn) {
    setenv(mvsdk::NativeLibrary::kPathVariable, "/nonexistent/libmarvolysdk.so", 1);
    // The fixture installed hand-made functions, which would otherwise stay in use. Forgetting
    // them makes the next call look the library up by the path just set.
    mvsdk::NativeLibrary::Forget();
    bool accepted = false;
    MvController::Initialize(game_, [&] { accepted = true; });
    // Without a library there is nobody to ask, so the callback runs inside Initialize, with no
    // frame stepped. The player is not held up at the privacy notice.
    EXPECT_TRUE(accepted);
    EXPECT_NE(
        dynamic_cast<mvsdkInterface::VoidLevelEventsIntreface*>(MvController::LevelEventsIntreface.get()),
        nullptr);
    EXPECT_NE(dynamic_cast<mvsdkInterface::VoidEventHandler*>(MvController::EventHandler.get()), nullptr);
    MvController::LevelEventsIntreface->OnLevelStartEvent();
    MvController::LevelEventsIntreface->OnEndLevelEvent(true, 3, 100);
    Frames(2);
    EXPECT_FALSE(std::filesystem::exists(engine::App::persistentDataPath() / "analytics.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(engine::App::persistentDataPath() / "publisher.jsonl"));
}

}  // namespace

namespace {

// The shipped settings read, and have the shapes the services expect.
TEST(MvConstantsTest, TheShippedSettingsHaveTheShapesTheServicesExpect) {
    auto settings = engine::Assets::Load<mvsdkInterface::MvConstants>("config/MvConstants");
    ASSERT_NE(settings, nullptr);
    // The predicates take unsigned char because the cctype functions are undefined for negative
    // values, which a plain char can have.
    auto all = [](const std::string& s, auto pred) { return std::ranges::all_of(s, pred); };
    EXPECT_EQ(settings->AppsFlyerDevKey.size(), 22u);
    EXPECT_TRUE(all(settings->AppsFlyerDevKey, [](unsigned char c) { return std::isalnum(c); }));
    EXPECT_EQ(settings->AppsFlyerAppId.substr(0, 2), "id");
    // Twelve characters are the "id" prefix and ten digits, which the next check looks at from
    // index 2.
    EXPECT_EQ(settings->AppsFlyerAppId.size(), 12u);
    EXPECT_TRUE(all(settings->AppsFlyerAppId.substr(2), [](unsigned char c) { return std::isdigit(c); }));
    for (const std::string* id : {&settings->AndroidAdmobAppId, &settings->IosAdmobAppId,
                                  &settings->AndroidInterstitialAdId, &settings->AndroidRewardedVideoAdId,
                                  &settings->IosInterstitialAdId, &settings->IosRewardedVideoAdId})
        EXPECT_EQ(id->size(), 38u) << *id;
    // The connection check fails at once on an address that is not plain http, so an https address
    // here would make every check report offline.
    EXPECT_EQ(settings->ConnectionCheckAddress.rfind("http://", 0), 0u);
    EXPECT_GT(settings->ConnectionCheckTimeoutSeconds, 0);
    EXPECT_GT(settings->PromotionCloseTimeoutSeconds, 0);
    // Ads are switched off, yet the ad unit ids are still copied from the settings into the
    // configuration.
    const mvsdk::AdConfig ads = mvsdkInterface::MvConstants::GetAdsConfig();
    EXPECT_FALSE(ads.enabled);
    EXPECT_EQ(ads.iosRewardedAdUnit, mvsdkInterface::MvConstants::Settings().IosRewardedVideoAdId);
}

}  // namespace
