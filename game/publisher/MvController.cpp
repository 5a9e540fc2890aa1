/*
 * Brings the publisher layer up and describes levels to it. Initialize installs the working hooks,
 * starts analytics and ends in AskForConsent, which hands the library the callbacks it reports
 * through. OnConsentFlowFinished then settles consent_ and runs the kept onAccepted_, while
 * OnInitialized marks the services as started. After a refusal the layer stays up, and the next
 * Initialize only asks again. The state is static, so these callbacks need no object.
 */
#include "game/publisher/MvController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/common/LevelNumbers.h"
#include "game/publisher/AnalyticsClient.h"
#include "game/publisher/Dispatcher.h"
#include "game/publisher/EventHandlers.h"
#include "game/publisher/LevelEventsIntreface.h"
#include "game/publisher/MarvolySDK.h"
#include "game/publisher/MvConstants.h"
#include "game/publisher/NativeLibrary.h"
#include "game/publisher/RequestReviewer.h"
#include "game/text/TextReplaceController.h"

namespace mvsdkInterface {

// The publisher hears of every change of language.
[[maybe_unused]] static const bool publisherHearsLanguage = [] {
    game::TextReplaceController::languageChanged = [](const std::string& oldLanguage,
                                                      const std::string& newLanguage) {
        // The hook is looked up at each change, so the news reaches whichever one is installed
        // then, inert or working.
        if (MvController::EventHandler)
            MvController::EventHandler->OnChangeLanguage(oldLanguage, newLanguage);
    };
    // The value itself is unused; the constant exists so that its initialiser runs at program
    // start.
    return true;
}();

// These names are references to the PublisherHooks members, so the assignments swap the hooks for
// the whole game. Instance, GameEventHandler and consent_ keep their values.
void MvController::ResetHooks() {
    ButonsEventHandler = std::make_shared<VoidButonsEventHandler>();
    EventHandler = std::make_shared<VoidEventHandler>();
    LevelEventsIntreface = std::make_shared<VoidLevelEventsIntreface>();
}

void MvController::Initialize(std::shared_ptr<IGameEventHandler> handler, std::function<void()> onAccepted) {
    if (Instance) {
        // A repeated call keeps the first handler. Unless the consent was refused, its onAccepted
        // is dropped without being run.
        if (consent_ == Consent::Refused) AskForConsent(std::move(onAccepted));
        return;
    }
    GameEventHandler = std::move(handler);
    auto* obj = engine::GameObject::Create("MvController");
    Instance = obj->AddComponent<MvController>();
    engine::SceneManager::DontDestroyOnLoad(obj);
    // The qualified name is needed because the member of the same name hides the hook's class
    // here.
    ButonsEventHandler = std::make_shared<mvsdkInterface::ButonsEventHandler>();
    EventHandler = std::make_shared<mvsdkInterface::EventHandler>();
    LevelEventsIntreface = std::make_shared<mvsdkInterface::LevelEventsIntreface>();
    initialised_ = false;

    engine::Log::Info("--------InitStart------------------");
    const MvConstants& settings = MvConstants::Settings();
    AnalyticsClient::SetDebugLog(true);
    AnalyticsClient::Init(settings.AppsFlyerDevKey, settings.AppsFlyerAppId);
    engine::Log::Info("--------InitFlySDK-----------------");
    AnalyticsClient::Start();
    engine::Log::Info("--------StartFlySDK----------------");
    // Comes last because a missing library makes AskForConsent put the inert hooks back, which
    // must not be overwritten by the working ones.
    AskForConsent(std::move(onAccepted));
}

void MvController::AskForConsent(std::function<void()> onAccepted) {
    // State and callback are stored before the library is called, since its answer reads them. A
    // callback left from a refused attempt is replaced here.
    consent_ = Consent::Asked;
    onAccepted_ = std::move(onAccepted);
    mvsdk::Config config;
    config.ads = MvConstants::GetAdsConfig();
    // Overrides whatever the ads settings say: ads stay off.
    config.ads.enabled = false;
    if (GameEventHandler && GameEventHandler->isDebugBuild()) {
        config.debugMode = true;
        config.logLevel = mvsdk::LogLevel::All;
    }
    config.onConsentFlowFinished = &MvController::OnConsentFlowFinished;
    // Asking again after a refusal must not start the services twice.
    if (!initialised_) config.onInitialized = &MvController::OnInitialized;
    config.onGlobalIdUpdated = [](const std::string&) {};
    try {
        mvsdk::MarvolySDK::initialize(config);
        engine::Log::Info("--------MV_initialize_OK---------------");
    } catch (const mvsdk::NativeCallError& e) {
        // Without the library there is nothing to consent to: the game goes on
        // with the inert hooks.
        engine::Log::Error(std::string("MvController: ") + e.what() +
                           "; the game goes on without the publisher's services");
        ResetHooks();
        consent_ = Consent::Given;
        // The exchange empties onAccepted_ before the call, so the callback runs once at most and
        // may itself lead back here.
        if (auto accepted = std::exchange(onAccepted_, {})) accepted();
    }
}

// Success runs the kept callback once. Another result, say NetworkError, is logged by name, and
// the panel gets the key "ConsentFlowFailed"; onAccepted_ is then left unrun.
void MvController::OnConsentFlowFinished(mvsdk::ResultCode result) {
    if (result == mvsdk::ResultCode::Success) {
        consent_ = Consent::Given;
        if (auto accepted = std::exchange(onAccepted_, {})) accepted();
        return;
    }
    // The player is told and may accept again, which asks again.
    consent_ = Consent::Refused;
    engine::Log::Warning("MvController: the consent flow ended with " + mvsdk::ResultCodeName(result));
    ShowInfoPanel("ConsentFlowFailed");
}

void MvController::OnInitialized() {
    // From now on AskForConsent leaves onInitialized out of its configuration.
    initialised_ = true;
    engine::Log::Info("--------SendEventStart-------------");
    AnalyticsClient::SendEvent(AppsFlyerEvent("app_opened"));
    engine::Log::Info("--------MvSdkStarted---------------");
    if (GameEventHandler) GameEventHandler->TryReloadScene();
}

void MvController::ShowInfoPanel(const std::string& text) {
    // The text is captured by value because the task may run after the caller's string is gone;
    // the handler is checked when the task runs.
    Dispatcher::RunOnMainThread({[text] {
                                     if (GameEventHandler) GameEventHandler->ShowInfoPanel(text);
                                 },
                                 "ShowInfoPanel"});
}

void MvController::ShowInfoPanel(mvsdk::ResultCode errorCode) {
    ShowInfoPanel(mvsdk::ResultCodeName(errorCode));
}

void MvController::RequestReviewFlow() {
    // The routine needs a component to run on, hence the check for Instance.
    if (Instance) Instance->StartRoutine(RequestReviewer::ShowText());
}

mvsdk::LevelType MvController::TypeOfLevel(int n) {
    switch (game::LevelNumbers::KindOf(n)) {
        case game::LevelNumbers::LevelKind::Story:
            return mvsdk::LevelType::Story;
        case game::LevelNumbers::LevelKind::Challenge:
            return mvsdk::LevelType::Challenge;
        default:
            // Kinds other than Story and Challenge are reported as Bonus.
            return mvsdk::LevelType::Bonus;
    }
}

mvsdk::Level MvController::LevelBy(int n) {
    mvsdk::Level level;
    // The chapter is the game's setting index for the level; without a handler it is 0, while
    // number and type are still filled in from n.
    level.chapter = GameEventHandler ? static_cast<unsigned>(GameEventHandler->GetSettingIndex(n)) : 0u;
    level.number = static_cast<unsigned>(n);
    level.type = TypeOfLevel(n);
    return level;
}

mvsdk::Level MvController::LastLevel() {
    return LevelBy(GameEventHandler ? GameEventHandler->GetCurrentLevelNumber() : 0);
}

}  // namespace mvsdkInterface

THC_REGISTER_COMPONENT(mvsdkInterface::MvController)
