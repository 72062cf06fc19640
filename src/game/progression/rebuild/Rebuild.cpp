/*
 * Turns lifetime revenue into heirlooms and heirlooms into profit. The total follows from the
 * revenue, and what exceeds the claimed balance can be received. The free balance, held by the
 * inventory, sets the global profit bonus. Construct must come before Initialize, which applies
 * the bonus once and then follows revenue and balance.
 */
#include "game/progression/rebuild/Rebuild.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "game/core/events/GameEvents.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/progression/rebuild/HeirloomFormulas.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

void Rebuild::Construct(GlobalModifier& globalModifier, PlayerJourney& playerJourney, DistrictManager& districtManager,
                        MilestoneManager& milestoneManager, UpgradeManager& upgradeManager, Inventory& inventory) {
    this->globalModifier = globalModifier;
    this->playerJourney = playerJourney;
    this->districtManager = districtManager;
    this->milestoneManager = milestoneManager;
    this->upgradeManager = upgradeManager;
    this->inventory = inventory;
}

void Rebuild::Initialize() {
    ApplyHeirloomEffect();
    SubscribeObservables();
}

void Rebuild::SubscribeObservables() {
    playerJourney->lifetimeRevenue().Subscribe(UntilDestroyed(), [this] { OnLifetimeRevenueChanged(); });
    // Spending heirlooms changes this balance as well, so the profit bonus drops with it at once.
    freeHeirloom().Subscribe(UntilDestroyed(), [this] { OnFreeHeirloomChanged(); });
}

void Rebuild::ExecuteRebuild(bool isWithReset, bool withBonus) {
    Log::Info("<color=magenta>Commencing REBUILD with reset: {}</color>", isWithReset ? "True" : "False");
    // Comes first, because the reset touches the inventory and the bonus modifier that the sums
    // below read.
    if (isWithReset) ResetKingdom();

    const double total = TotalHeirloom();
    // Received and bonus must be worked out before the claimed balance is set, after which nothing
    // is left to receive. Total 300, claimed 200, free 50: received is 100, and a bonus of 10
    // percent is 15.
    const double received = HeirloomToReceive();
    const double bonus = withBonus ? bonusAdsOfferHeirloom() : 0;
    // The bonus is not counted as claimed, so it does not reduce later rebuilds.
    claimedHeirloom().Set(total);
    // A reset has cleared the heirloom upgrades, so what they cost is free again.
    const double free = isWithReset ? total + bonus : received + bonus + freeHeirloom().Value();
    // Continuing that example without reset, 100 + 15 + 50 = 165 are free. The clamp keeps the
    // balance from going negative or infinite.
    freeHeirloom().Set(std::clamp(free, 0.0, std::numeric_limits<double>::max()));

    // The revenue has not changed, so its subscription will not do this. It runs before the
    // events, so listeners find the new condition.
    CalculateRebuildCondition();
    onRebuild.Emit(isWithReset);
    GameEvents::Get().OnRebuild.Emit();
}

// The journey is not among the parts rebuilt here; the heirloom total depends on its lifetime
// revenue.
void Rebuild::ResetKingdom() {
    ResetBonusModifier();
    districtManager->Rebuild();
    milestoneManager->Rebuild();
    upgradeManager->Rebuild();
    inventory->Rebuild();
}

void Rebuild::CalculateRebuildCondition() {
    using enum RebuildCondition;
    if (HeirloomToReceive() < 1) return rebuildCondition.Set(CannotRebuild);
    // Compares profit with the whole total free against profit now. At 0.25 per heirloom with 4
    // free, a total of 12 gives (3 + 1) / (1 + 1) = 2 and is Rebuildable; 11 gives 1.875 and
    // waits.
    rebuildCondition.Set(ProspectiveProfitIncrease() < 2 ? WaitLater : Rebuildable);
}

void Rebuild::ApplyHeirloomEffect() {
    globalModifier->SetHeirloomProfit(profitBonus());
}

// Negative values take a bonus away again, which is how RemoveBonusModifier works.
void Rebuild::AddBonusModifier(float value) {
    heirloomBonusModifier += value;
    ApplyHeirloomEffect();
}

void Rebuild::ResetBonusModifier() {
    heirloomBonusModifier = 0;
    ApplyHeirloomEffect();
}

Reactive<double>& Rebuild::claimedHeirloom() const {
    return inventory->claimedHeirloom();
}

Reactive<double>& Rebuild::freeHeirloom() const {
    return inventory->freeHeirloom();
}

double Rebuild::TotalHeirloom() const {
    // The configured first amount is a flat addition, so the total is above the formula's result
    // at any revenue.
    return Formula::CalculateTotalHeirloom(playerJourney->lifetimeRevenue().Value()) +
           Configurations::GameParameters().rebuild.firstRebuildHeirloom;
}

double Rebuild::bonusAdsOfferHeirloom() const {
    // A percentage of the received and the free heirlooms together, not only of the received ones.
    return nextTotalHeirloom() * Configurations::GameParameters().rebuild.adsOfferBonusPercentage / 100;
}

double Rebuild::bonusPerHeirloomBase() const {
    return Configurations::GameParameters().rebuild.bonusProfitPerHeirloom;
}

double Rebuild::NextLifetimeRevenue() const {
    return Formula::CalculateNextLifetimeRevenue(NextMinimumHeirloom());
}

}  // namespace Tarnvale::Hollowmere
