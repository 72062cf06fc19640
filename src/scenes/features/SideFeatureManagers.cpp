#include "game/features/calendars/CnyManager.h"
#include "game/features/calendars/NewPlayerRewardManager.h"
#include "game/features/specialoffers/SpecialOfferManager.h"
#include "game/features/treasureship/LoadedChestManager.h"
#include "scenes/features/SideFeatures.h"

namespace Tarnvale::Hollowmere {
namespace {

template <class Manager, class Tracker>
void AddManager(Object& root) {
    Object& object = root.AddChild(TypeName<Manager>());
    auto& tracker = object.Add<Tracker>();
    object.Add<Manager>().tracker = tracker;
}

}  // namespace

void BuildSideFeatureManagers(Object& root) {
    AddManager<NewPlayerRewardManager, NewPlayerRewardStateTracker>(root);
    AddManager<CnyManager, CnyStateTracker>(root);
    AddManager<LoadedChestManager, LoadedChestStateTracker>(root);
    // Each offer has its own record, on an object that the manager makes.
    root.AddChild(TypeName<SpecialOfferManager>()).Add<SpecialOfferManager>();
}

}  // namespace Tarnvale::Hollowmere
