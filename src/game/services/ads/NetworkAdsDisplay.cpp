/*
 * Passes video requests on to the shared network agent, turns its yes or no into an advert status,
 * and hands over the player's consent once it is given.
 */
#include "game/services/ads/NetworkAdsDisplay.h"

#include "game/services/ads/network/AdNetworkAgent.h"
#include "game/services/crosspromo/lumo/LUMOAgent.h"

namespace Tarnvale::Hollowmere {

using Corvantis::Ads::AdNetworkAgent;

void NetworkAdsDisplay::Construct() {
    AdNetworkAgent::createInstanceIfNeeded();
    AdNetworkAgent::Instance().validateIntegration();
    // On a first start the player has not been asked yet.
    Corvantis::LUMO::LUMOAgent::Instance().whenConsentGiven(UntilDestroyed(),
                                                            [] { AdNetworkAgent::Instance().setConsent(true); });
}

void NetworkAdsDisplay::DisplayVideoAds(AdsCallback callback) {
    const auto answer = [callback = std::move(callback)](bool isRewarded) {
        if (callback) callback(AdsCallbackStatusExtensions::ToAdsCallbackStatus(isRewarded));
    };
    // A false return means that the agent will never call back, so the failure is answered here. A
    // video closed without a reward also ends as Failed, not as Canceled.
    if (!AdNetworkAgent::Instance().showVideoAds(videoAdsID, UntilDestroyed(), answer)) answer(false);
}

bool NetworkAdsDisplay::IsAdsReady() const {
    return AdNetworkAgent::Instance().isVideoAdsAvailable();
}

}  // namespace Tarnvale::Hollowmere
