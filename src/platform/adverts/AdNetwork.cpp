/*
 * Plays videos and interstitials as a dialog card and reports their course through two event
 * streams. Initialize names the units on offer, and without it both kinds fail. A video needs no
 * loading, while an interstitial has to be loaded anew before each showing. Both kinds share one
 * card, so while it is open neither can be started.
 */
#include "platform/adverts/AdNetwork.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "platform/adverts/AdvertCard.h"

namespace Tarnvale::Platform {

AdNetwork& AdNetwork::Current() {
    return Slot<AdNetwork>();
}

// Replaces the earlier list of units and loads nothing.
void AdNetwork::Initialize(const std::string& /*appKey*/, std::vector<AdUnit> wantedUnits) {
    units = std::move(wantedUnits);
}

void AdNetwork::ValidateIntegration() const {
    if (!Templates::Exists(TypeName<AdvertCard>())) Log::Warning("The advert card has no template");
}

bool AdNetwork::HasUnit(AdUnit unit) const {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

bool AdNetwork::IsVideoAvailable() const {
    return HasUnit(AdUnit::RewardedVideo) && !IsShowing();
}

void AdNetwork::ShowVideo(const std::string& /*placement*/) {
    // Fails when the game did not ask for rewarded videos or when a card is already open.
    if (!IsVideoAvailable()) return videoEvents.Emit(VideoEvent::ShowFailed);
    // A video watched to its end emits Ended, Rewarded, Closed and AvailabilityChanged, in that
    // order. One closed early emits only the last two, so the reward must hang on Rewarded and not
    // on Closed.
    OpenCard([this](bool wasWatched) {
        if (wasWatched) {
            videoEvents.Emit(VideoEvent::Ended);
            videoEvents.Emit(VideoEvent::Rewarded);
        }
        videoEvents.Emit(VideoEvent::Closed);
        videoEvents.Emit(VideoEvent::AvailabilityChanged);
    });
    // Comes after OpenCard, so that a listener who now asks IsVideoAvailable finds the open card
    // and gets false.
    videoEvents.Emit(VideoEvent::AvailabilityChanged);
    videoEvents.Emit(VideoEvent::Opened);
    videoEvents.Emit(VideoEvent::Started);
}

void AdNetwork::LoadInterstitial() {
    // Each call decides afresh and answers before it returns, so listeners have to be subscribed
    // beforehand.
    isInterstitialLoaded = HasUnit(AdUnit::Interstitial);
    interstitialEvents.Emit(isInterstitialLoaded ? InterstitialEvent::Ready : InterstitialEvent::LoadFailed);
}

bool AdNetwork::IsInterstitialReady() const {
    return isInterstitialLoaded && !IsShowing();
}

void AdNetwork::ShowInterstitial(const std::string& /*placement*/) {
    if (!IsInterstitialReady()) return interstitialEvents.Emit(InterstitialEvent::ShowFailed);
    OpenCard([this](bool) { interstitialEvents.Emit(InterstitialEvent::Closed); });
    // Cleared before the events go out. A listener that loads the next interstitial on Opened
    // would otherwise have its new flag wiped.
    isInterstitialLoaded = false;
    interstitialEvents.Emit(InterstitialEvent::Opened);
    interstitialEvents.Emit(InterstitialEvent::ShowSucceeded);
}

void AdNetwork::OpenCard(std::function<void(bool)> onClosed) {
    card = ServiceDialog::Open(TypeName<AdvertCard>());
    // The subscription is bound to the engine's run and not to whoever asked for the advert.
    card->OnClosed().Subscribe(Engine::Current().UntilEnded(), std::move(onClosed));
}

}  // namespace Tarnvale::Platform
