/*
 * Measures progress as the difference in length between the collection's two lists, once at the
 * start, which counts earlier purchases, and again after each OnPurchased.
 */
#include "game/economy/upgrades/UpgradeBuyTotalTarget.h"

#include "engine/base/Log.h"

namespace Tarnvale::Hollowmere {

void UpgradeBuyTotalTarget::TrackProgress() {
    collection = entity->GetCollectionByName(config.typeId);
    if (!collection) return Log::Error("There is no upgrade collection \"{}\"", config.typeId);
    collection->OnPurchased().Subscribe(UntilDisabled(), [this] { OnUpgradePurchased(); });
    OnUpgradePurchased();
}

void UpgradeBuyTotalTarget::OnUpgradePurchased() {
    // With 12 upgrades configured and 9 still available, progress is 3.
    progress.Set(static_cast<double>(collection->items.size() - collection->availableItems.size()));
}

}  // namespace Tarnvale::Hollowmere
