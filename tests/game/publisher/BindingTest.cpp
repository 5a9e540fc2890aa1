// The binding to the publisher's library: the records it builds, the calls it
// makes, and the library's callbacks brought to the main thread.
#include <cstring>
#include <mutex>
#include <thread>

#include "game/publisher/MarvolySDK.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using mvsdk::ResultCode;

// What a made-up library saw of the game's calls.
struct Seen {
    int initializeCalls = 0;
    // A shallow copy: the numbers, callbacks and data pointers in it can be read later, but the
    // records and strings it points to belong to the call and are copied into the fields below.
    CConfig config{};
    CAdConfig ads{};
    std::string androidKey;
    std::vector<std::string> adUnits, testDevices;
    bool iosIdsNull = false;
    // Starts at a value no test expects, so a 0 read later must have come from the call.
    // trackCount does the same.
    uint32_t iosIdsSize = 99;
    std::string trackName;
    bool trackParamsNull = false;
    uint32_t trackCount = 99;
    std::vector<std::pair<std::string, std::string>> trackParams;
    // The raw bytes of the last event, kept so that the record's layout can be checked and not
    // only its fields.
    std::vector<uint8_t> promotionBytes;
    CPromotionClosedCallback closed = nullptr;
    // One entry for each enforce call, in order, null when the request had no callback. Tests hand
    // an entry back to closed to play the library closing that promotion.
    std::vector<void*> closeData;
    uint32_t enforceAnswer = 1;
};
// Plain C function pointers cannot carry state, so the fakes write to this global. The BindingTest
// constructor resets it for each test.
Seen seen;
// Has to be joined before it is assigned again or destroyed, since a std::thread that is still
// joinable then ends the program.
std::thread libraryThread;

void FakeInitialize(const CConfig* c) {
    ++seen.initializeCalls;
    seen.config = *c;
    seen.ads = *c->ads;
    // A std::string cannot be built from null, so the binding must pass unset keys and ad units as
    // empty strings.
    seen.androidKey = c->android->base64EncodedPublicKey;
    seen.adUnits = {c->ads->androidInterstitialAdUnit, c->ads->androidRewardedAdUnit,
                    c->ads->iosInterstitialAdUnit, c->ads->iosRewardedAdUnit};
    // A test may initialize twice, and the ids of the first call must not mix with those of the
    // second.
    seen.testDevices.clear();
    for (uint32_t i = 0; i < c->ads->testDevicesIdListSize; ++i)
        seen.testDevices.push_back(c->ads->testDevicesIdList[i]);
    seen.iosIdsNull = c->ios->ids == nullptr;
    seen.iosIdsSize = c->ios->idsSize;
}

void FakeTrack(const char* name, const CKeyValueParam* params, uint32_t count) {
    seen.trackName = name;
    seen.trackParamsNull = params == nullptr;
    seen.trackCount = count;
    seen.trackParams.clear();
    // With a count of 0 the loop never touches params, which may then be null.
    for (uint32_t i = 0; i < count; ++i) seen.trackParams.emplace_back(params[i].key, params[i].value);
}

uint32_t FakeEnforce(const CPromotionEvent* event, CPromotionClosedCallback closed, void* data) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(event);
    seen.promotionBytes.assign(bytes, bytes + sizeof(CPromotionEvent));
    seen.closed = closed;
    seen.closeData.push_back(data);
    // With enforceAnswer 5 the answer is 0xAB05, which the binding must read as 5. Comparing the
    // whole number would match no code.
    return 0xAB00 | seen.enforceAnswer;  // only the low byte is the code
}

const CAppEventTrackerFunctions fakeTracker{&FakeTrack};
const CPromotionFunctions fakePromotions{&FakeEnforce};
const CAppEventTrackerFunctions* FakeTrackerTable() {
    return &fakeTracker;
}
const CPromotionFunctions* FakePromotionTable() {
    return &fakePromotions;
}

// Calls every callback from a thread of its own with strings that are gone
// once each call returns, then the one-shot callbacks a second time.
void ThreadedInitialize(const CConfig* c) {
    // The record is only certain to exist during the call, so the thread works from a copy of its
    // own.
    const CConfig copy = *c;
    libraryThread = std::thread([copy] {
        std::string tag = "lib", message = "first";
        copy.onMessageLogged(4, tag.c_str(), message.c_str(), nullptr);
        // The new text is as long as the old, five characters, so it overwrites the same buffer. A
        // binding that had kept the pointer instead of the text would log XXXXX. The id below is
        // overwritten in the same way.
        message.assign("XXXXX");
        copy.onConsentFlowFinished(1, nullptr);
        copy.onInitialized(nullptr);
        std::string id = "global-7";
        copy.onGlobalIdUpdated(id.c_str(), nullptr);
        id.assign("zzzzzzzz");
        // A different code from the first call, so a repeat that got through would show up as a
        // second consent entry.
        copy.onConsentFlowFinished(12, nullptr);
        copy.onInitialized(nullptr);
    });
}

class BindingTest : public thc_test::PublisherTest {
  protected:
    BindingTest() {
        // Clears what the previous test recorded before the fakes are installed.
        seen = Seen{};
        mvsdk::NativeLibrary::Use({&FakeInitialize, &FakeTrackerTable, &FakePromotionTable});
    }
    ~BindingTest() override {
        // Reached also when a test stops at a failed ASSERT before its own join.
        if (libraryThread.joinable()) libraryThread.join();
    }
};

TEST_F(BindingTest, AConfigurationBecomesTheLibrarysRecords) {
    mvsdk::Config config;
    config.ads.androidInterstitialAdUnit = "a-int";
    config.ads.iosRewardedAdUnit = "i-rew";
    config.ads.testDevicesIdList = {"dev-1", "dev-2"};
    mvsdk::MarvolySDK::initialize(config);
    ASSERT_EQ(seen.initializeCalls, 1);
    // No callbacks set: all five pointers and their data are null.
    EXPECT_EQ(seen.config.onMessageLogged, nullptr);
    EXPECT_EQ(seen.config.onConsentFlowFinished, nullptr);
    EXPECT_EQ(seen.config.onInitialized, nullptr);
    EXPECT_EQ(seen.config.onGlobalIdUpdated, nullptr);
    EXPECT_EQ(seen.config.onIAPEventTriggered, nullptr);
    EXPECT_EQ(seen.config.onConsentFlowFinishedData, nullptr);
    EXPECT_EQ(seen.config.debugMode, 0);
    EXPECT_EQ(seen.config.logLevel, 1);
    EXPECT_EQ(seen.config.crashlyticsLogLevel, 3);
    EXPECT_EQ(seen.ads.enabled, 0);
    EXPECT_EQ(seen.ads.interstitialFallbackEnabled, 1);
    EXPECT_EQ(seen.ads.canPlayWithNoFill, 1);
    EXPECT_EQ(seen.ads.canPlayWithCapReached, 1);
    EXPECT_EQ(seen.ads.loadRetryIntervalInSeconds, 10u);
    EXPECT_EQ(seen.ads.maxNotLoadedYetErrorsInARow, 2);
    // The order is that of FakeInitialize: Android interstitial and rewarded, then iOS
    // interstitial and rewarded. The two units left unset arrive as empty strings.
    EXPECT_EQ(seen.adUnits, (std::vector<std::string>{"a-int", "", "", "i-rew"}));
    EXPECT_EQ(seen.testDevices, (std::vector<std::string>{"dev-1", "dev-2"}));
    EXPECT_EQ(seen.androidKey, "");
    // An empty list travels as a null pointer with size 0, not as a pointer to nothing.
    EXPECT_TRUE(seen.iosIdsNull);
    EXPECT_EQ(seen.iosIdsSize, 0u);

    config.onConsentFlowFinished = [](ResultCode) {};
    config.onGlobalIdUpdated = [](const std::string&) {};
    config.debugMode = true;
    config.logLevel = mvsdk::LogLevel::All;
    mvsdk::MarvolySDK::initialize(config);
    EXPECT_NE(seen.config.onConsentFlowFinished, nullptr);
    EXPECT_NE(seen.config.onGlobalIdUpdated, nullptr);
    // Each callback pointer is set only when its own handler is, so setting two of them leaves
    // this one null.
    EXPECT_EQ(seen.config.onInitialized, nullptr);
    EXPECT_EQ(seen.config.debugMode, 1);
    EXPECT_EQ(seen.config.logLevel, 6);
}

TEST_F(BindingTest, EventsReachTheTrackerAsKeyValueArrays) {
    mvsdk::KeyValueMap params;
    params.Set("level", "2_12_story");
    // The tracker takes only strings, so the number arrives as "3".
    params.Set("stars", 3);
    params.Set("level", "2_13_story");  // replaced where it stands
    mvsdk::AppEventTracker::trackEvent("levelCompleted", params);
    EXPECT_EQ(seen.trackName, "levelCompleted");
    EXPECT_EQ(seen.trackCount, 2u);
    EXPECT_EQ(seen.trackParams,
              (std::vector<std::pair<std::string, std::string>>{{"level", "2_13_story"}, {"stars", "3"}}));

    mvsdk::AppEventTracker::trackEvent({"levelStart", {}});
    EXPECT_TRUE(seen.trackParamsNull);
    EXPECT_EQ(seen.trackCount, 0u);
}

TEST_F(BindingTest, APromotionEventIsElevenPackedBytes) {
    const auto event = mvsdk::PromotionEvent::LevelEnd({2, 12, mvsdk::LevelType::Story}, true);
    EXPECT_EQ(mvsdk::Promotion::enforce(event), ResultCode::Success);
    // The level's 2 and 12 are four-byte little-endian numbers that start at the third and seventh
    // bytes. Ordinary alignment would put padding in front of the first of them and make the
    // record longer than eleven bytes.
    EXPECT_EQ(seen.promotionBytes, (std::vector<uint8_t>{0x04, 0x01, 0x02, 0, 0, 0, 0x0C, 0, 0, 0, 0x01}));
    seen.enforceAnswer = 5;
    EXPECT_EQ(mvsdk::Promotion::enforce(mvsdk::PromotionEvent::SupportButtonClick()),
              ResultCode::PromotionNotAvailable);
    EXPECT_EQ(seen.promotionBytes, (std::vector<uint8_t>{0x04, 0x02, 50, 0, 0, 0, 50, 0, 0, 0, 0x02}));
}

TEST_F(BindingTest, EveryPromotionRequestKeepsItsOwnClosedCallback) {
    mvsdk::MarvolySDK::initialize({});  // makes the dispatcher
    std::vector<std::string> closed;
    mvsdk::Promotion::enforce(mvsdk::PromotionEvent::GameEndPreCredits(),
                              [&] { closed.push_back("credits"); });
    mvsdk::Promotion::enforce(mvsdk::PromotionEvent::MainMenu(), [&] { closed.push_back("menu"); });
    // From here on the library refuses the requests. The callback of a refused request must be
    // forgotten, even if the library later reports it closed.
    seen.enforceAnswer = 5;
    mvsdk::Promotion::enforce(mvsdk::PromotionEvent::MapScene(), [&] { closed.push_back("not shown"); });
    mvsdk::Promotion::enforce(mvsdk::PromotionEvent::MapScene());
    ASSERT_EQ(seen.closeData.size(), 4u);
    EXPECT_EQ(seen.closeData[3], nullptr);  // no callback, nothing to find again

    // The closes come in another order than the requests: menu, the refused one, the one without a
    // callback, credits, and menu again. Only the first close of an accepted request may run its
    // callback, which leaves menu and then credits.
    libraryThread = std::thread([] {
        seen.closed(seen.closeData[1]);
        seen.closed(seen.closeData[2]);
        seen.closed(seen.closeData[3]);
        seen.closed(seen.closeData[0]);
        seen.closed(seen.closeData[1]);  // a second close of the same request
    });
    libraryThread.join();
    EXPECT_TRUE(closed.empty());  // not before the main thread's frame
    Frames(1);
    EXPECT_EQ(closed, (std::vector<std::string>{"menu", "credits"}));
}

TEST_F(BindingTest, CallbacksFromTheLibrarysThreadRunOnTheMainThreadInOrder) {
    // Replaces the table the constructor installed, and has to do so before initialize calls into
    // it.
    mvsdk::NativeLibrary::Use({&ThreadedInitialize, &FakeTrackerTable, &FakePromotionTable});
    // Filled only by callbacks that run in Frames on the main thread, so these vectors need no
    // lock although the library calls from another thread.
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    mvsdk::Config config;
    config.onMessageLogged = [&](mvsdk::LogLevel level, const std::string& tag, const std::string& message) {
        calls.push_back("log " + std::to_string(static_cast<int>(level)) + " " + tag + " " + message);
        threads.push_back(std::this_thread::get_id());
    };
    config.onConsentFlowFinished = [&](ResultCode code) {
        calls.push_back("consent " + mvsdk::ResultCodeName(code));
        threads.push_back(std::this_thread::get_id());
    };
    config.onInitialized = [&] {
        calls.push_back("initialized");
        threads.push_back(std::this_thread::get_id());
    };
    config.onGlobalIdUpdated = [&](const std::string& id) {
        calls.push_back("id " + id);
        threads.push_back(std::this_thread::get_id());
    };
    mvsdk::MarvolySDK::initialize(config);
    // After the join all six calls have been made, so the empty list proves that they were queued
    // and not run on the library's thread.
    libraryThread.join();
    EXPECT_TRUE(calls.empty());
    Frames(1);
    // The strings were copied while the library still held them; the one-shot
    // callbacks came once.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"log 4 lib first", "consent Success", "initialized", "id global-7"}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    // Further frames would bring out a repeated one-shot callback that had only been delayed.
    Frames(2);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(BindingTest, AnActionMayDispatchAnotherWhichRunsInTheNextFrame) {
    mvsdk::MarvolySDK::initialize({});
    std::vector<int> ran;
    mvsdk::MarvolySDK::dispatch([&] {
        ran.push_back(1);
        // The inner action refers to ran, a local of the test and not of the outer action, so the
        // reference still holds in the next frame.
        mvsdk::MarvolySDK::dispatch([&] { ran.push_back(2); });
    });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(BindingTest, ActionsBeforeTheDispatcherExistsAreDropped) {
    bool ran = false;
    mvsdk::MarvolySDK::dispatch([&] { ran = true; });
    mvsdk::MarvolySDK::initialize({});
    // Two frames give an action that had been kept for later the chance to run and fail the test.
    Frames(2);
    EXPECT_FALSE(ran);
    mvsdk::MarvolySDK::dispatch([&] { ran = true; });
    Frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(BindingTest, AMissingLibraryFailsEveryCallAndLeavesNothingQueued) {
    setenv(mvsdk::NativeLibrary::kPathVariable, "/nonexistent/libmarvolysdk.so", 1);
    // Drops the fakes installed by the constructor, so the next call has to open the library at
    // the path set just before.
    mvsdk::NativeLibrary::Forget();
    bool consented = false;
    mvsdk::Config config;
    config.onConsentFlowFinished = [&](ResultCode) { consented = true; };
    // Written out instead of EXPECT_THROW because the message is checked too: it must name the
    // path that could not be opened.
    try {
        mvsdk::MarvolySDK::initialize(config);
        FAIL() << "initialize went through without a library";
    } catch (const mvsdk::NativeCallError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/libmarvolysdk.so"), std::string::npos) << e.what();
    }
    EXPECT_THROW(mvsdk::AppEventTracker::trackEvent({"levelStart", {}}), mvsdk::NativeCallError);
    EXPECT_THROW(mvsdk::Promotion::enforce(mvsdk::PromotionEvent::MainMenu(), [] {}), mvsdk::NativeCallError);
    // The failed initialize had a consent handler, and these frames show that no call to it was
    // left behind.
    Frames(2);
    EXPECT_FALSE(consented);
}

// The stand-in library, opened by path as the game opens it.
class StandInLibraryTest : public thc_test::PublisherTest {};

TEST_F(StandInLibraryTest, AnswersFromItsOwnThreadAndWritesWhatItIsSent) {
    std::vector<std::string> calls;
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMain = true;
    mvsdk::Config config;
    config.onConsentFlowFinished = [&](ResultCode code) {
        calls.push_back("consent " + mvsdk::ResultCodeName(code));
        onMain = onMain && std::this_thread::get_id() == mainThread;
    };
    config.onInitialized = [&] { calls.push_back("initialized"); };
    config.onGlobalIdUpdated = [&](const std::string& id) { calls.push_back("id " + id); };
    mvsdk::MarvolySDK::initialize(config);
    EXPECT_TRUE(calls.empty());  // later, from the library's thread
    // The answers come from another thread at no fixed moment, so the test steps until all three
    // have arrived instead of counting frames.
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"consent Success", "initialized", "id desktop-stand-in"}));
    EXPECT_TRUE(onMain);

    mvsdk::KeyValueMap params;
    params.Set("level", "1_1_story");
    // The accented letters must reach the written line unchanged.
    params.Set("item", "Crème brûlée");
    mvsdk::AppEventTracker::trackEvent("levelStart", params);
    EXPECT_EQ(Events("publisher.jsonl"),
              (std::vector<nlohmann::json>{nlohmann::json::parse(
                  R"({"event":"levelStart","params":[["level","1_1_story"],["item","Crème brûlée"]]})")}));

    bool closed = false;
    EXPECT_EQ(mvsdk::Promotion::enforce(mvsdk::PromotionEvent::MainMenu(), [&] { closed = true; }),
              ResultCode::PromotionNotAvailable);
    // The library is already loaded at this point, so it has to look at the variable again for
    // each request: the one above was refused and the next is accepted.
    setenv("MARVOLYSDK_STUB_PROMOTIONS", "shown", 1);
    EXPECT_EQ(
        mvsdk::Promotion::enforce(mvsdk::PromotionEvent::LevelEnd({1, 3, mvsdk::LevelType::Story}, false),
                                  [&] { closed = true; }),
        ResultCode::Success);
    // An accepted promotion does not close inside enforce; the callback waits for a later frame.
    EXPECT_FALSE(closed);
    EXPECT_TRUE(StepUntil([&] { return closed; }));
    const auto promotions = Promotions();
    ASSERT_EQ(promotions.size(), 2u);
    EXPECT_EQ(promotions[0], nlohmann::json::parse(R"({"promotion":[5,0,0,0,0],"result":5})"));
    EXPECT_EQ(promotions[1], nlohmann::json::parse(R"({"promotion":[4,2,1,3,1],"result":1})"));
}

}  // namespace
