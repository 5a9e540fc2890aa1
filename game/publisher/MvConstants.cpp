/*
 * Loads the settings asset on first use and shares that one object with every caller, and copies
 * the advertising identifiers out of it.
 */
#include "game/publisher/MvConstants.h"

#include "engine/core/Log.h"

namespace mvsdkInterface {

MvConstants& MvConstants::Settings() {
    // Runs once, even with several threads calling; a failed load is not retried, so the defaults
    // then stay.
    static std::shared_ptr<MvConstants> settings = [] {
        auto loaded = engine::Assets::Load<MvConstants>("config/MvConstants");
        if (loaded) return loaded;
        engine::Log::Error(
            "MvConstants: config/MvConstants cannot be read; the publisher layer uses its defaults");
        return std::make_shared<MvConstants>();
    }();
    return *settings;
}

mvsdk::AdConfig MvConstants::GetAdsConfig() {
    const MvConstants& c = Settings();
    // Fields not set below keep AdConfig's defaults, so enabled is still false on return.
    mvsdk::AdConfig ads;
    ads.androidInterstitialAdUnit = c.AndroidInterstitialAdId;
    ads.androidRewardedAdUnit = c.AndroidRewardedVideoAdId;
    ads.iosInterstitialAdUnit = c.IosInterstitialAdId;
    ads.iosRewardedAdUnit = c.IosRewardedVideoAdId;
    return ads;
}

}  // namespace mvsdkInterface

THC_REGISTER_DATA_ASSET(mvsdkInterface::MvConstants)
