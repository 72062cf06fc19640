/*
 * Assembles the milestone and upgrade managers from their components. Each builder adds the
 * manager to the given object, then adds its helpers and stores them in the manager's fields, so
 * that the caller gets it already wired.
 */
#include "scenes/economy/EconomyTemplate.h"

#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/upgrades/UpgradeManager.h"

namespace Tarnvale::Hollowmere {
namespace {

// The collection and its quick-buy part share one object. Each collection below gets a child
// object of its own, so two of them can use the same QuickBuy type without sharing an instance.
template <class Collection, class QuickBuy>
Collection& BuildCollection(Object& object) {
    auto& collection = object.Add<Collection>();
    collection.quickBuy = object.Add<QuickBuy>();
    return collection;
}

}  // namespace

MilestoneManager& BuildMilestoneManager(Object& object) {
    auto& manager = object.Add<MilestoneManager>();
    manager.allDistrictMilestoneManager = object.Add<AllDistrictMilestoneManager>();
    return manager;
}

UpgradeManager& BuildUpgradeManager(Object& object) {
    auto& manager = object.Add<UpgradeManager>();
    manager.renovation = BuildCollection<RenovationCollection, QuickBuyRenovation>(object.AddChild("renovation"));
    manager.mayor = BuildCollection<MayorCollection, QuickBuyRenovation>(object.AddChild("mayor"));
    manager.heirloomUpgrade =
        BuildCollection<HeirloomUpgradeCollection, QuickBuyHeirloomUpgrade>(object.AddChild("heirloomUpgrade"));
    return manager;
}

}  // namespace Tarnvale::Hollowmere
