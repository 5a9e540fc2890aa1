// A stand-in for the publisher's native library: the same C entry points,
// callbacks from a thread of its own, events and promotion requests written
// to a file the tests read.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/publisher/MarvolyAbi.h"

#define MARVOLYSDK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Clock = std::chrono::steady_clock;

// Runs jobs on one thread of the library's own, each at its time. Jobs still
// waiting when the library is unloaded are dropped.
class Later {
  public:
    ~Later() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void After(std::chrono::milliseconds delay, std::function<void()> job) {
        std::lock_guard<std::mutex> hold(lock_);
        jobs_.push_back({Clock::now() + delay, std::move(job)});
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_all();
    }

  private:
    struct Job {
        Clock::time_point due;
        std::function<void()> run;
    };

    void Run() {
        std::unique_lock<std::mutex> hold(lock_);
        while (!stop_) {
            if (jobs_.empty()) {
                wake_.wait(hold);
                continue;
            }
            auto next = jobs_.begin();
            for (auto it = jobs_.begin(); it != jobs_.end(); ++it)
                if (it->due < next->due) next = it;
            if (Clock::now() < next->due) {
                wake_.wait_until(hold, next->due);
                continue;
            }
            auto job = std::move(next->run);
            jobs_.erase(next);
            hold.unlock();
            job();  // the game's callback, outside the lock
            hold.lock();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::vector<Job> jobs_;  // in the order they were asked for; earliest due runs first
    std::thread thread_;
    bool stop_ = false;
};

// What the library keeps of the game's configuration: copies, never the
// game's own records, which are freed when initialize returns.
struct Kept {
    std::string publicKey;
    std::vector<std::string> iosIds, testDevices;
    std::string adUnits[4];
    bool debugMode = false;
    uint8_t logLevel = 0;
    CMessageLoggedCallback onMessageLogged = nullptr;
    void* onMessageLoggedData = nullptr;
    CConsentFlowFinishedCallback onConsentFlowFinished = nullptr;
    void* onConsentFlowFinishedData = nullptr;
    CInitializedCallback onInitialized = nullptr;
    void* onInitializedData = nullptr;
    CGlobalIdUpdatedCallback onGlobalIdUpdated = nullptr;
    void* onGlobalIdUpdatedData = nullptr;
    std::filesystem::path dataFolder;
};

std::mutex keptLock;
Kept kept;
Later later;  // after `kept`, so that it stops before `kept` goes

std::string Text(const char* s) {
    return s ? std::string(s) : std::string();
}

std::vector<std::string> List(const char** items, uint32_t count) {
    std::vector<std::string> out;
    for (uint32_t i = 0; items && i < count; ++i) out.push_back(Text(items[i]));
    return out;
}

std::chrono::milliseconds Delay() {
    const char* text = std::getenv("MARVOLYSDK_STUB_DELAY_MS");
    return std::chrono::milliseconds(text && *text ? std::atoi(text) : 30);
}

// One line to the library's file; the caller holds keptLock.
void Append(const nlohmann::ordered_json& line) {
    if (kept.dataFolder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(kept.dataFolder, ec);
    std::ofstream out(kept.dataFolder / "publisher.jsonl", std::ios::app | std::ios::binary);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void TrackEvent(const char* name, const CKeyValueParam* params, uint32_t count) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (uint32_t i = 0; params && i < count; ++i)
        list.push_back({Text(params[i].key), Text(params[i].value)});
    std::lock_guard<std::mutex> hold(keptLock);
    Append({{"event", Text(name)}, {"params", std::move(list)}});
}

uint32_t Enforce(const CPromotionEvent* event, CPromotionClosedCallback onPromotionClosed, void* data) {
    const char* mode = std::getenv("MARVOLYSDK_STUB_PROMOTIONS");
    const bool shown = mode && std::string(mode) == "shown";
    const uint32_t result = shown ? 1 : 5;  // Success : PromotionNotAvailable
    {
        std::lock_guard<std::mutex> hold(keptLock);
        nlohmann::ordered_json promotion = nlohmann::ordered_json::array();
        if (event)
            promotion = {event->type, event->status, event->level.chapter, event->level.number,
                         event->level.type};
        Append({{"promotion", promotion}, {"result", result}});
    }
    if (shown && onPromotionClosed)
        later.After(Delay() * 3, [onPromotionClosed, data] { onPromotionClosed(data); });
    return result;
}

const CAppEventTrackerFunctions trackerTable{&TrackEvent};
const CPromotionFunctions promotionTable{&Enforce};

}  // namespace

MARVOLYSDK_EXPORT void MarvolySDK_initialize(const CConfig* config) {
    if (!config) return;
    Kept k;
    if (config->android) k.publicKey = Text(config->android->base64EncodedPublicKey);
    if (config->ios) k.iosIds = List(config->ios->ids, config->ios->idsSize);
    if (const CAdConfig* ads = config->ads) {
        k.adUnits[0] = Text(ads->androidInterstitialAdUnit);
        k.adUnits[1] = Text(ads->androidRewardedAdUnit);
        k.adUnits[2] = Text(ads->iosInterstitialAdUnit);
        k.adUnits[3] = Text(ads->iosRewardedAdUnit);
        k.testDevices = List(ads->testDevicesIdList, ads->testDevicesIdListSize);
    }
    k.debugMode = config->debugMode != 0;
    k.logLevel = config->logLevel;
    k.onMessageLogged = config->onMessageLogged;
    k.onMessageLoggedData = config->onMessageLoggedData;
    k.onConsentFlowFinished = config->onConsentFlowFinished;
    k.onConsentFlowFinishedData = config->onConsentFlowFinishedData;
    k.onInitialized = config->onInitialized;
    k.onInitializedData = config->onInitializedData;
    k.onGlobalIdUpdated = config->onGlobalIdUpdated;
    k.onGlobalIdUpdatedData = config->onGlobalIdUpdatedData;
    if (const char* folder = std::getenv("THC_APP_DATA_DIR")) k.dataFolder = folder;
    const Kept copy = k;
    {
        std::lock_guard<std::mutex> hold(keptLock);
        kept = std::move(k);
    }
    // The consent dialog and the start-up run on the library's own thread.
    later.After(Delay(), [copy] {
        if (copy.onMessageLogged) {
            // A message that lives only for the call, as the real library's do.
            std::string message =
                "stand-in library started, debug " + std::string(copy.debugMode ? "on" : "off");
            copy.onMessageLogged(4, "marvolysdk", message.c_str(), copy.onMessageLoggedData);
        }
        if (copy.onConsentFlowFinished) copy.onConsentFlowFinished(1, copy.onConsentFlowFinishedData);
        if (copy.onInitialized) copy.onInitialized(copy.onInitializedData);
        if (copy.onGlobalIdUpdated) {
            std::string id = "desktop-stand-in";
            copy.onGlobalIdUpdated(id.c_str(), copy.onGlobalIdUpdatedData);
        }
    });
}

MARVOLYSDK_EXPORT const CAppEventTrackerFunctions* AppEventTracker_Functions(void) {
    return &trackerTable;
}

MARVOLYSDK_EXPORT const CPromotionFunctions* Promotion_Functions(void) {
    return &promotionTable;
}
