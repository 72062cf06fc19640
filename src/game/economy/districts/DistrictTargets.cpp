/*
 * Turns what happens to districts into the progress of targets. Each target subscribes to one
 * value or event of the entity it is bound to, and stops listening when it is disabled. Some add
 * one per event, while others set the progress to the present state, so theirs can also fall.
 */
#include "game/economy/districts/DistrictTargets.h"

#include <algorithm>

namespace Tarnvale::Hollowmere {

void BuyDistrictTarget::TrackProgress() {
    entity->isPurchased.Subscribe(UntilDisabled(), [this](bool isPurchased) {
        if (isPurchased) progress.Set(progress.Value() + 1);
    });
}

void DistrictCanBuyTarget::TrackProgress() {
    entity->GetDistrictById(config.typeId).canBuyDistrict.Subscribe(UntilDisabled(), [this](bool canBuy) {
        if (canBuy) progress.Set(progress.Value() + 1);
    });
}

void DistrictLevelTarget::TrackProgress() {
    // Sets rather than adds: a jump from level 3 to 13 gives a progress of 13.
    entity->GetDistrictById(config.typeId).level.Subscribe(UntilDisabled(), [this](int level) { progress.Set(level); });
}

void DistrictClaimTarget::TrackProgress() {
    entity->GetDistrictById(config.typeId).OnProfitClaimed().Subscribe(UntilDisabled(), [this] {
        progress.Set(progress.Value() + 1);
    });
}

void DistrictBuyTotalTarget::TrackProgress() {
    for (const auto& district : Districts()) {
        district->isPurchased.Subscribe(UntilDisabled(), [this](bool isPurchased) {
            if (isPurchased) OnDistrictPurchased();
        });
    }
}

// Counts afresh instead of adding one, so a repeated announcement cannot count a district twice.
void DistrictBuyTotalTarget::OnDistrictPurchased() {
    const auto isBought = [](const Ref<District>& district) { return district->isPurchased.Value(); };
    progress.Set(static_cast<double>(std::ranges::count_if(Districts(), isBought)));
}

void HasMayorTarget::TrackProgress() {
    entity->GetDistrictById(config.typeId).hasManager().Subscribe(UntilDisabled(), [this](bool hasManager) {
        // Falls back to 0 if the mayor is lost.
        progress.Set(hasManager ? 1 : 0);
    });
}

}  // namespace Tarnvale::Hollowmere
