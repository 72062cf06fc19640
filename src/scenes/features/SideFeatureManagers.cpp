/*
 * Creates the managers of six side features, each on a child object of the given root that is
 * named after the manager's type. Five of them share that object with a state tracker, while the
 * special offers' manager stands alone. Tribute and weekly gems also receive the same
 * "onMenuInitialized" event.
 */
#include "game/features/calendars/CnyManager.h"
#include "game/features/calendars/NewPlayerRewardManager.h"
#include "game/features/specialoffers/SpecialOfferManager.h"
#include "game/features/treasureship/LoadedChestManager.h"
#include "game/features/tribute/TributeFlagManager.h"
#include "game/features/weeklygems/WeeklyGemsManager.h"
#include "scenes/features/SideFeatures.h"

namespace Tarnvale::Hollowmere {
namespace {

// The tracker is added first but assigned only after the manager exists, so a manager's
// constructor can't count on `tracker` being set.
template <class Manager, class Tracker>
Manager& AddManager(Object& root) {
    Object& object = root.AddChild(TypeName<Manager>());
    auto& tracker = object.Add<Tracker>();
    auto& manager = object.Add<Manager>();
    manager.tracker = tracker;
    return manager;
}

}  // namespace

void BuildSideFeatureManagers(Object& root) {
    AddManager<NewPlayerRewardManager, NewPlayerRewardStateTracker>(root);
    AddManager<CnyManager, CnyStateTracker>(root);
    AddManager<LoadedChestManager, LoadedChestStateTracker>(root);
    auto& tribute = AddManager<TributeFlagManager, TributeFlagStateTracker>(root);
    tribute.unlockTributeFlag = SharedAssets::Flag("unlockTributeFlag");
    tribute.onMenuInitialized = SharedAssets::Event("onMenuInitialized");
    AddManager<WeeklyGemsManager, WeeklyGemsStateTracker>(root).onMenuInitialized =
        SharedAssets::Event("onMenuInitialized");
    // Each offer has its own record, on an object that the manager makes.
    root.AddChild(TypeName<SpecialOfferManager>()).Add<SpecialOfferManager>();
}

}  // namespace Tarnvale::Hollowmere
