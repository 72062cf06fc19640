/*
 * Creates the services that have to be there from the start. The job queue goes into the start-up
 * scene itself, while the others go on children of one "Services" object under the world's root,
 * apart from the scene. That branch is put together asleep and woken once it is complete.
 */
#include "scenes/services/StartUpServices.h"

#include "game/services/analytics/adapters/AppEventsAnalyticsService.h"
#include "game/services/analytics/adapters/AttributionService.h"
#include "game/services/analytics/adapters/EngineAnalyticsService.h"
#include "game/services/analytics/adapters/GameplayAnalyticsService.h"
#include "game/services/analytics/tool/StandardAnalytics.h"
#include "game/services/cloudsave/CloudSaveManager.h"
#include "game/services/crosspromo/CrossPromoteManager.h"
#include "game/services/dispatch/MainThreadJobQueue.h"
#include "game/services/rating/RateUs.h"
#include "game/services/rating/RateUsManager.h"
#include "game/services/remoteconfig/RemoteConfigClient.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

namespace Tarnvale::Hollowmere {
namespace {

using namespace Tools::Analytics;

// On a child of its own, named after its class.
template <class Service>
Service& AddService(Object& parent) {
    return parent.AddChild(TypeName<Service>()).template Add<Service>();
}

}  // namespace

StandardAnalytics& AddAnalytics(Object& parent) {
    auto& tool = AddService<StandardAnalytics>(parent);
    Object& object = tool.GetObject();
    // The adapters are added to the tool's own object and not to children, so they live and go
    // with the tool. A new adapter must also be put in this list for the tool to know it.
    tool.services = {object.Add<AppEventsAnalyticsService>(), object.Add<GameplayAnalyticsService>(),
                     object.Add<EngineAnalyticsService>(), object.Add<AttributionService>()};
    return tool;
}

void AddStartUpServices(Object& scene) {
    // Comes before the check below, because the queue belongs to the scene: each new start-up
    // scene needs one, even when the services are already there.
    AddService<Corvantis::Common::MainThreadJobQueue>(scene);
    // CrossPromoteManager stands for the whole branch: if it is found, all the services below are
    // taken to exist and none is added twice.
    if (CrossPromoteManager::Find()) return;

    Object& services = World::Current().Root().AddSleepingChild("Services");
    AddService<Tools::RemoteConfig::RemoteConfigClient>(services);
    AddService<RemoteConfigManager>(services);
    AddAnalytics(services);
    AddService<CrossPromoteManager>(services);
    AddService<CloudSaveManager>(services);
    AddService<RateUsManager>(services);
    AddService<Tools::RateUs>(services);
    // Until here the branch sleeps, so no service starts while those added after it are still
    // absent. Anything new belongs above this line.
    services.Wake();
}

}  // namespace Tarnvale::Hollowmere
