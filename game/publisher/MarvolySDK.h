#pragma once
// The thin binding to the publisher's native library: turns the game's
// configuration and events into the library's C records, calls its entry
// points, and brings the library's callbacks, which may come on any thread,
// back to the main thread before the game sees them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "game/publisher/PromotionEvent.h"
#include "game/publisher/SdkTypes.h"

namespace mvsdk {

struct AndroidConfig {
    std::string base64EncodedPublicKey;
};

struct IOSConfig {
    std::vector<std::string> ids;
};

struct AdConfig {
    bool enabled = false;
    bool interstitialFallbackEnabled = true;
    bool canPlayWithNoFill = true;
    bool canPlayWithCapReached = true;
    uint32_t loadRetryIntervalInSeconds = 10;
    int32_t maxNotLoadedYetErrorsInARow = 2;
    std::string androidInterstitialAdUnit, androidRewardedAdUnit, iosInterstitialAdUnit, iosRewardedAdUnit;
    std::vector<std::string> testDevicesIdList;
};

struct Config {
    AndroidConfig android;
    IOSConfig ios;
    AdConfig ads;
    bool debugMode = false;
    LogLevel logLevel = LogLevel::Fatal;
    LogLevel crashlyticsLogLevel = LogLevel::Warn;
    // Each runs on the main thread; an unset one is not asked for.
    std::function<void(LogLevel, const std::string& tag, const std::string& message)> onMessageLogged;
    std::function<void(ResultCode)> onConsentFlowFinished;  // at most once
    std::function<void()> onInitialized;                    // at most once
    std::function<void(const std::string& newId)> onGlobalIdUpdated;
};

class MarvolySDK {
  public:
    // Configures and starts the library. Throws NativeCallError when the
    // library cannot be reached; nothing built for the call is kept then.
    static void initialize(const Config& config);
    // Hands an action to the main thread; dropped with a warning before
    // initialize has made the dispatcher (or after it is gone).
    static void dispatch(std::function<void()> action);
};

class AppEventTracker {
  public:
    static void trackEvent(const AppEvent& event) { trackEvent(event.name, event.parameters); }
    static void trackEvent(const std::string& name, const KeyValueMap& parameters);
};

class Promotion {
  public:
    // Asks for a promotion. onPromotionClosed, when given, runs on the main
    // thread once the promotion this request showed is closed; every request
    // keeps its own callback.
    static ResultCode enforce(const PromotionEvent& event, std::function<void()> onPromotionClosed = {});
};

// Runs the library's callbacks on the main thread, once a frame.
class SdkDispatcher : public engine::Component {
    THC_COMPONENT(SdkDispatcher, engine::Component)
  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace mvsdk
