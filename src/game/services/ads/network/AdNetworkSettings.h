/*
 * Holds the configuration that the network agent reads: keys, logging and the switches for its
 * advert units. The defaults below apply when there is no settings file.
 */
#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Corvantis::Ads {

// The keys of the advert network, and which of its units the game uses.
struct AdNetworkSettings {
    // Leads to settings/AdNetworkSettings.json.
    static constexpr char settingAssetsName[] = "AdNetworkSettings";
    static constexpr char VERSION_CODE[] = "1.3.0";

    static AdNetworkSettings& Instance();

    bool isLoggingEnabled = false;
    std::string liveIOSKey;
    std::string liveAndroidKey;
    std::string devIOSKey;
    std::string devAndroidKey;
    std::string iOSMediationAppId;
    bool bannerAdsEnabled = false;
    bool premiumUser = false;  // rewarded videos only
    bool enableServer2Server = false;
    bool isUsingLiveSet = true;

    bool isLogging() const { return isLoggingEnabled; }
    bool isBanner() const { return bannerAdsEnabled; }
    bool isPremiumUser() const { return premiumUser; }
    // Changes the record in memory only. The agent picks its units once in init, so a later change
    // reaches only the checks made afterwards, such as those for interstitials and banners.
    void setPremiumUser(bool isPremium) { premiumUser = isPremium; }
    bool isServer2ServerEnabled() const { return enableServer2Server; }
    bool isUsingLiveKeys() const { return isUsingLiveSet; }
    const std::string& MediationiOSAppId() const { return iOSMediationAppId; }
    // The dev key needs both server-to-server rewards on and the live set off; every other
    // combination gives the live key.
    const std::string& AppKey() const {
        return isServer2ServerEnabled() && !isUsingLiveKeys() ? devAndroidKey : liveAndroidKey;
    }

    void Fields(Tarnvale::FieldList& f);
};

}  // namespace Corvantis::Ads
