/*
 * Binds the settings record to its file and names the fields that are read from it.
 */
#include "game/services/ads/network/AdNetworkSettings.h"

#include "game/services/ServiceSettings.h"

namespace Corvantis::Ads {

// Every call gives the same cached record, so a change made through the reference lasts for the
// rest of the run.
AdNetworkSettings& AdNetworkSettings::Instance() {
    return Tarnvale::ServiceSettings<AdNetworkSettings>(settingAssetsName);
}

// A new setting has to be listed here as well to be read from the file.
void AdNetworkSettings::Fields(Tarnvale::FieldList& f) {
    f("isLoggingEnabled", isLoggingEnabled);
    f("liveIOSKey", liveIOSKey);
    f("liveAndroidKey", liveAndroidKey);
    f("devIOSKey", devIOSKey);
    f("devAndroidKey", devAndroidKey);
    f("iOSMediationAppId", iOSMediationAppId);
    f("bannerAdsEnabled", bannerAdsEnabled);
    f("premiumUser", premiumUser);
    f("enableServer2Server", enableServer2Server);
    f("isUsingLiveSet", isUsingLiveSet);
}

}  // namespace Corvantis::Ads
