#pragma once
// Holds the publisher layer's hooks. Until the layer is set up (and always
// outside the publisher's edition) the inert hooks answer every call.
#include <functional>
#include <memory>

#include "engine/core/Reflection.h"
#include "game/hooks/IButonsEventHandler.h"
#include "game/hooks/IEventHandler.h"
#include "game/hooks/ILevelEventsIntreface.h"
#include "game/hooks/PublisherHooks.h"
#include "game/publisher/IGameEventHandler.h"
#include "game/publisher/Level.h"
#include "game/publisher/SdkTypes.h"

namespace mvsdkInterface {

class MvController : public engine::Component {
    THC_COMPONENT(MvController, engine::Component)
  public:
    // The hooks the rest of the game calls (PublisherHooks.h), under the
    // names the publisher layer installs them by.
    static inline std::shared_ptr<IButonsEventHandler>& ButonsEventHandler =
        PublisherHooks::ButonsEventHandler;
    static inline std::shared_ptr<IEventHandler>& EventHandler = PublisherHooks::EventHandler;
    static inline std::shared_ptr<ILevelEventsIntreface>& LevelEventsIntreface =
        PublisherHooks::LevelEventsIntreface;
    static inline std::shared_ptr<IGameEventHandler> GameEventHandler;
    static inline engine::Ref<MvController> Instance;

    // Sets the layer up once: keeps the game's handler, creates the
    // long-lived "MvController" object, installs the working hooks, starts the
    // analytics client and the publisher's library, whose consent flow calls
    // onAccepted back on success. A second call is ignored, except after the
    // consent flow failed: then it asks for consent again. Without the library
    // the inert hooks stay and onAccepted runs at once.
    static void Initialize(std::shared_ptr<IGameEventHandler> handler, std::function<void()> onAccepted = {});
    static bool IsInitialize() { return Instance != nullptr; }
    // The consent flow has ended without success; asking again is up to the player.
    static bool IsConsentRefused() { return Instance != nullptr && consent_ == Consent::Refused; }
    // Puts the inert hooks back (a new run, or a test).
    static void ResetHooks();

    static mvsdk::LevelType TypeOfLevel(int n);
    static mvsdk::Level LevelBy(int n);
    // The level being played, as the game reports it.
    static mvsdk::Level LastLevel();

    // Shows the game's information panel with the localised text of a key,
    // from the main thread.
    static void ShowInfoPanel(const std::string& text);
    // The key is the code's name ("NetworkError").
    static void ShowInfoPanel(mvsdk::ResultCode errorCode);
    // The store's review prompt; nothing before set-up.
    static void RequestReviewFlow();

  private:
    enum class Consent { Asked, Refused, Given };
    static void AskForConsent(std::function<void()> onAccepted);
    static void OnConsentFlowFinished(mvsdk::ResultCode result);
    static void OnInitialized();
    static inline Consent consent_ = Consent::Asked;
    static inline std::function<void()> onAccepted_;
    static inline bool initialised_ = false;
};

}  // namespace mvsdkInterface
