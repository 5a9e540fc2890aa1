#pragma once
// The attribution-analytics client, as this desktop build has it: a stand-in
// that keeps every event it is sent, one JSON line each,
// {"event":NAME,"params":[[KEY,VALUE],...]} with the parameters in the order
// they were added, in "analytics.jsonl" in the application's data folder.
#include <string>

#include "game/publisher/SdkTypes.h"

namespace mvsdkInterface {

// An analytics event: its name and its parameters.
struct AppsFlyerEvent : mvsdk::KeyValueMap {
    std::string name;
    explicit AppsFlyerEvent(std::string n) : name(std::move(n)) {}
};

class AnalyticsClient {
  public:
    static void SetDebugLog(bool on);
    static void Init(const std::string& devKey, const std::string& appId);
    static void Start();
    // Events before Init and Start are dropped with a warning.
    static void SendEvent(const AppsFlyerEvent& event);
    static bool IsStarted();
    // Back to a client that was never set up (a test).
    static void Reset();
};

}  // namespace mvsdkInterface
