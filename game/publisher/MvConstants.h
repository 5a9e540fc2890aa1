#pragma once
// The publisher layer's settings, fixed in the build's configuration asset
// "config/MvConstants": page addresses, the analytics client's key, the
// advertising identifiers the library is configured with, the companion app,
// the connection check and how long the layer waits on outside services.
#include <string>

#include "engine/core/Assets.h"
#include "game/publisher/MarvolySDK.h"

namespace mvsdkInterface {

class MvConstants : public engine::ScriptableObject {
    THC_DATA_ASSET(MvConstants, engine::ScriptableObject)
  public:
    std::string PrivacyPolicyLink = "https://www.threeheartscafe.example/privacy";
    std::string TermsOfServicesLink = "https://www.threeheartscafe.example/terms";
    std::string AppsFlyerDevKey = "Thc0DesktopStandIn0Key";
    std::string AppsFlyerAppId = "id0000000000";
    std::string AndroidAdmobAppId = "ca-app-pub-0000000000000000~0000000000";
    std::string IosAdmobAppId = "ca-app-pub-0000000000000000~0000000001";
    std::string AndroidInterstitialAdId = "ca-app-pub-0000000000000000/0000000000";
    std::string AndroidRewardedVideoAdId = "ca-app-pub-0000000000000000/0000000001";
    std::string IosInterstitialAdId = "ca-app-pub-0000000000000000/0000000002";
    std::string IosRewardedVideoAdId = "ca-app-pub-0000000000000000/0000000003";
    // The publisher's social page, opened by the main menu's button.
    std::string FacebookLink = "https://social.threeheartscafe.example/";
    // The Android package of the publisher's companion app.
    std::string CompanionAppPackage = "com.example.zarn";
    // A page that answers with the marker near its start when the network is up.
    std::string ConnectionCheckAddress = "http://127.0.0.1:8765/connection-check";
    std::string ConnectionCheckMarker = "three-hearts-online";
    // Seconds the connection check may block, and seconds the loading screen
    // waits for an end-of-level promotion to be closed.
    float ConnectionCheckTimeoutSeconds = 3;
    float PromotionCloseTimeoutSeconds = 5;

    // The settings of this build: the asset, or the values above (with an
    // error logged) when it cannot be read. Tests may change them.
    static MvConstants& Settings();
    // A new advertising section with the four unit identifiers.
    static mvsdk::AdConfig GetAdsConfig();

    static void Reflect(engine::TypeBuilder<MvConstants>& t) {
        t.Field("PrivacyPolicyLink", &MvConstants::PrivacyPolicyLink)
            .Field("TermsOfServicesLink", &MvConstants::TermsOfServicesLink)
            .Field("AppsFlyerDevKey", &MvConstants::AppsFlyerDevKey)
            .Field("AppsFlyerAppId", &MvConstants::AppsFlyerAppId)
            .Field("AndroidAdmobAppId", &MvConstants::AndroidAdmobAppId)
            .Field("IosAdmobAppId", &MvConstants::IosAdmobAppId)
            .Field("AndroidInterstitialAdId", &MvConstants::AndroidInterstitialAdId)
            .Field("AndroidRewardedVideoAdId", &MvConstants::AndroidRewardedVideoAdId)
            .Field("IosInterstitialAdId", &MvConstants::IosInterstitialAdId)
            .Field("IosRewardedVideoAdId", &MvConstants::IosRewardedVideoAdId)
            .Field("FacebookLink", &MvConstants::FacebookLink)
            .Field("CompanionAppPackage", &MvConstants::CompanionAppPackage)
            .Field("ConnectionCheckAddress", &MvConstants::ConnectionCheckAddress)
            .Field("ConnectionCheckMarker", &MvConstants::ConnectionCheckMarker)
            .Field("ConnectionCheckTimeoutSeconds", &MvConstants::ConnectionCheckTimeoutSeconds)
            .Field("PromotionCloseTimeoutSeconds", &MvConstants::PromotionCloseTimeoutSeconds);
    }
};

}  // namespace mvsdkInterface
