#include "game/publisher/MarvolySDK.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/publisher/ActionQueue.h"
#include "game/publisher/NativeLibrary.h"

namespace mvsdk {

namespace {

constexpr const char* kNoDispatcher =
    "MVSDK: [marvolysdk] Dispatcher instance is null. This action will not be dispatched. Ensure "
    "'MarvolySDK.initialize()' method is called first";
// The desktop's way of telling a native library where the application keeps
// its files (a phone hands the library its application's folder instead).
constexpr const char* kAppDataVariable = "THC_APP_DATA_DIR";

// The game's callbacks, written on the main thread and read (one-shot ones
// also cleared) on the library's threads: always under the lock.
struct CallbackSlots {
    std::mutex lock;
    std::function<void(LogLevel, const std::string&, const std::string&)> log;
    std::function<void(ResultCode)> consent;
    std::function<void()> initialized;
    std::function<void(const std::string&)> globalId;
    // One closed callback per promotion request, found again by the request
    // number that travels to the library as the callback's data.
    uintptr_t nextPromotion = 1;
    std::unordered_map<uintptr_t, std::function<void()>> promotions;
};
CallbackSlots slots;
mvsdkInterface::ActionQueue<std::function<void()>> queue(false);
engine::Ref<SdkDispatcher> dispatcher;
std::atomic<std::thread::id> mainThread;

template <class T>
T Take(T& slot) {
    std::lock_guard<std::mutex> hold(slots.lock);
    return std::exchange(slot, T{});
}

template <class T>
T Read(const T& slot) {
    std::lock_guard<std::mutex> hold(slots.lock);
    return slot;
}

std::string Copy(const char* text) {
    return text ? std::string(text) : std::string();
}

void OnMessageLogged(uint32_t level, const char* tag, const char* message, void*) {
    auto slot = Read(slots.log);
    if (!slot) return;
    // The library's strings live only for this call: copied here, on its thread.
    MarvolySDK::dispatch([slot = std::move(slot), level, tag = Copy(tag), message = Copy(message)] {
        slot(static_cast<LogLevel>(level), tag, message);
    });
}

void OnConsentFlowFinished(uint32_t result, void*) {
    auto slot = Take(slots.consent);
    if (!slot) return;
    MarvolySDK::dispatch([slot = std::move(slot), result] { slot(static_cast<ResultCode>(result & 0xFF)); });
}

void OnInitialized(void*) {
    auto slot = Take(slots.initialized);
    if (!slot) return;
    MarvolySDK::dispatch(std::move(slot));
}

void OnGlobalIdUpdated(const char* newId, void*) {
    if (!Read(slots.globalId)) return;
    // The slot stays and is read again on the main thread.
    MarvolySDK::dispatch([id = Copy(newId)] {
        if (auto slot = Read(slots.globalId)) slot(id);
    });
}

void OnPromotionClosed(void* data) {
    const auto request = reinterpret_cast<uintptr_t>(data);
    std::function<void()> slot;
    {
        std::lock_guard<std::mutex> hold(slots.lock);
        auto it = slots.promotions.find(request);
        if (it == slots.promotions.end()) return;
        slot = std::move(it->second);
        slots.promotions.erase(it);
    }
    MarvolySDK::dispatch(std::move(slot));
}

// Copies of the strings of one call, freed when the call is over (also when it
// fails).
class CallStrings {
  public:
    const char* Copy(const std::string& s) { return strings_.emplace_back(s).c_str(); }
    // An empty list is a null array and a count of 0.
    std::pair<const char**, uint32_t> List(const std::vector<std::string>& items) {
        if (items.empty()) return {nullptr, 0};
        auto& array = arrays_.emplace_back();
        for (const auto& item : items) array.push_back(Copy(item));
        return {array.data(), static_cast<uint32_t>(array.size())};
    }

  private:
    std::deque<std::string> strings_;
    std::deque<std::vector<const char*>> arrays_;
};

template <class F>
F IfSet(bool set, F f) {
    return set ? f : nullptr;
}

}  // namespace

void MarvolySDK::initialize(const Config& config) {
    mainThread = std::this_thread::get_id();
    if (!dispatcher) {
        auto* obj = engine::GameObject::Create("");
        dispatcher = obj->AddComponent<SdkDispatcher>();
        engine::SceneManager::DontDestroyOnLoad(obj);
    }
    const NativeEntryPoints& native = NativeLibrary::EntryPoints();

    CallStrings text;
    CAndroidConfig android{text.Copy(config.android.base64EncodedPublicKey)};
    auto [ids, idsSize] = text.List(config.ios.ids);
    CIOSConfig ios{nullptr, ids, idsSize};
    const AdConfig& a = config.ads;
    auto [devices, devicesSize] = text.List(a.testDevicesIdList);
    CAdConfig ads{a.enabled,
                  a.interstitialFallbackEnabled,
                  a.canPlayWithNoFill,
                  a.canPlayWithCapReached,
                  a.loadRetryIntervalInSeconds,
                  a.maxNotLoadedYetErrorsInARow,
                  text.Copy(a.androidInterstitialAdUnit),
                  text.Copy(a.androidRewardedAdUnit),
                  text.Copy(a.iosInterstitialAdUnit),
                  text.Copy(a.iosRewardedAdUnit),
                  devices,
                  devicesSize};
    CConfig record{};
    record.android = &android;
    record.ios = &ios;
    record.ads = &ads;
    record.debugMode = config.debugMode;
    record.logLevel = static_cast<uint8_t>(config.logLevel);
    record.crashlyticsLogLevel = static_cast<uint8_t>(config.crashlyticsLogLevel);
    record.onMessageLogged = IfSet(bool(config.onMessageLogged), &OnMessageLogged);
    record.onConsentFlowFinished = IfSet(bool(config.onConsentFlowFinished), &OnConsentFlowFinished);
    record.onInitialized = IfSet(bool(config.onInitialized), &OnInitialized);
    record.onGlobalIdUpdated = IfSet(bool(config.onGlobalIdUpdated), &OnGlobalIdUpdated);
    {
        std::lock_guard<std::mutex> hold(slots.lock);
        slots.log = config.onMessageLogged;
        slots.consent = config.onConsentFlowFinished;
        slots.initialized = config.onInitialized;
        slots.globalId = config.onGlobalIdUpdated;
    }
    setenv(kAppDataVariable, engine::App::persistentDataPath().c_str(), 1);
    native.initialize(&record);
}

void MarvolySDK::dispatch(std::function<void()> action) {
    if (queue.Push(std::move(action))) return;
    // The game's log belongs to the main thread; the library's threads write
    // straight to the console.
    if (std::this_thread::get_id() == mainThread.load())
        engine::Log::Warning(kNoDispatcher);
    else
        std::fprintf(stderr, "warning: %s\n", kNoDispatcher);
}

void AppEventTracker::trackEvent(const std::string& name, const KeyValueMap& parameters) {
    const CAppEventTrackerFunctions& tracker = NativeLibrary::Tracker();
    std::vector<CKeyValueParam> params;
    params.reserve(parameters.size());
    for (const auto& [key, value] : parameters.entries()) params.push_back({key.c_str(), value.c_str()});
    tracker.trackEvent(name.c_str(), params.empty() ? nullptr : params.data(),
                       static_cast<uint32_t>(params.size()));
}

ResultCode Promotion::enforce(const PromotionEvent& event, std::function<void()> onPromotionClosed) {
    const CPromotionFunctions& promotions = NativeLibrary::Promotions();
    const CPromotionEvent record{
        static_cast<uint8_t>(event.type), event.status,
        CLevel{event.level.chapter, event.level.number, static_cast<uint8_t>(event.level.type)}};
    uintptr_t request = 0;
    if (onPromotionClosed) {
        std::lock_guard<std::mutex> hold(slots.lock);
        request = slots.nextPromotion++;
        slots.promotions.emplace(request, std::move(onPromotionClosed));
    }
    const auto result = static_cast<ResultCode>(
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the library hands the request number back as is
        promotions.enforce(&record, &OnPromotionClosed, reinterpret_cast<void*>(request)) & 0xFF);
    // Nothing was shown, so nothing will be closed.
    if (result != ResultCode::Success && request) {
        std::lock_guard<std::mutex> hold(slots.lock);
        slots.promotions.erase(request);
    }
    return result;
}

void SdkDispatcher::Awake() {
    queue.SetOpen(true);
}

void SdkDispatcher::Update() {
    queue.RunPending([](std::function<void()>& action) { action(); });
}

void SdkDispatcher::OnDestroy() {
    queue.SetOpen(false);
}

}  // namespace mvsdk

THC_REGISTER_COMPONENT(mvsdk::SdkDispatcher)
