/*
 * Builds two branches for the composition root: the support branch with the managers for adverts,
 * analytics and version, and the no-adverts manager with its tracker. Each support manager gets a
 * child object, and Support keeps hold of all three. The analytics manager is also wired to game
 * events, so code that raises such an event need not know the manager.
 */
#include "scenes/services/SupportTemplate.h"

#include "game/features/noads/NoAdsManager.h"
#include "game/root/Support.h"
#include "game/root/startup/VersionManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/NetworkAdsDisplay.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/variables/SharedAssets.h"
#include "game/variables/events/GameEventListener.h"

namespace Tarnvale::Hollowmere {
namespace {

// Puts a listener for one event on the manager's object and passes each payload to the given
// method. Payload binds the event's type to the method's parameter, so Forward<AdsEvent> accepts
// SendAdEvent but not SendJourneyEvent. The event's name is a plain string that the compiler can't
// check.
template <class Payload>
void Forward(std::string_view event, AnalyticsManager& manager, void (AnalyticsManager::*send)(const Payload&) const) {
    auto& listener = manager.GetObject().Add<PlumeAssets::TypedGameEventListener<Payload>>();
    listener.gameEvent = SharedAssets::Get<PlumeAssets::TypedGameEvent<Payload>>(event);
    // The lambda holds the manager by reference, so the subscription is tied to the manager's life
    // and can't call it once it is destroyed.
    listener.response.Subscribe(manager.UntilDestroyed(),
                                [&manager, send](const Payload& payload) { (manager.*send)(payload); });
}

AdsManager& BuildAdsManager(Object& object) {
    // Added first, so the display is already on the object when AdsManager joins it.
    object.Add<NetworkAdsDisplay>();
    return object.Add<AdsManager>();
}

AnalyticsManager& BuildAnalyticsManager(Object& object) {
    auto& manager = object.Add<AnalyticsManager>();
    Forward<AdsEvent>("onAdsEvent", manager, &AnalyticsManager::SendAdEvent);
    Forward<FeedbackEvent>("onFeedbackEvent", manager, &AnalyticsManager::SendFeedbackEvent);
    Forward<JourneyEvent>("onJourneyEvent", manager, &AnalyticsManager::SendJourneyEvent);
    return manager;
}

}  // namespace

Support& BuildSupport(Object& object) {
    auto& support = object.Add<Support>();
    support.adsManager = BuildAdsManager(object.AddChild("adsManager"));
    support.analyticsManager = BuildAnalyticsManager(object.AddChild("analyticsManager"));
    support.versionManager = object.AddChild("versionManager").Add<VersionManager>();
    return support;
}

void BuildNoAdsManager(Object& object) {
    // The tracker shares the manager's object and is made first, because the manager is given it
    // right after being added.
    auto& tracker = object.Add<NoAdsStateTracker>();
    object.Add<NoAdsManager>().tracker = tracker;
}

}  // namespace Tarnvale::Hollowmere
