#include "game/features/calendars/NewPlayerRewardManager.h"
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
}

}  // namespace Tarnvale::Hollowmere
