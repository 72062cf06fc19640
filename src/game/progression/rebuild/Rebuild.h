#pragma once

#include "engine/base/EnumNames.h"
#include "engine/reactive/Reactive.h"
#include "engine/reactive/Subject.h"
#include "game/core/Heirlooms.h"

namespace Tarnvale::Hollowmere {

class DistrictManager;
class GlobalModifier;
class Inventory;
class MilestoneManager;
class PlayerJourney;
class UpgradeManager;

// WaitLater: there are heirlooms to gain, but they would not yet double the profit.
enum class RebuildCondition { Rebuildable, CannotRebuild, WaitLater };
ENUM_NAMES(RebuildCondition, Rebuildable, CannotRebuild, WaitLater);

// The offering: trades the kingdom for heirlooms, of which every unspent one raises all profit.
class Rebuild : public Heirlooms {
public:
    double heirloomBonusModifier = 0;  // what upgrades add to the profit of one heirloom
    Reactive<RebuildCondition> rebuildCondition{RebuildCondition::CannotRebuild};

    void Construct(GlobalModifier& globalModifier, PlayerJourney& playerJourney, DistrictManager& districtManager,
                   MilestoneManager& milestoneManager, UpgradeManager& upgradeManager, Inventory& inventory);
    void Initialize();

    // Makes no check of its own: the caller looks at `rebuildCondition` first.
    void ExecuteRebuild(bool isWithReset, bool withBonus);
    // Carries `isWithReset`.
    Stream<bool> OnRebuild() const override { return onRebuild; }

    void CalculateRebuildCondition();
    void ApplyHeirloomEffect();
    void AddBonusModifier(float value) override;
    void RemoveBonusModifier(float value) { AddBonusModifier(-value); }
    void ResetBonusModifier();

    Reactive<double>& claimedHeirloom() const;
    Reactive<double>& freeHeirloom() const override;

    // All that the lifetime revenue has earned, claimed or not.
    double TotalHeirloom() const;
    double HeirloomToReceive() const { return TotalHeirloom() - claimedHeirloom().Value(); }
    // Those that will be free after a rebuild without reset.
    double nextTotalHeirloom() const { return HeirloomToReceive() + freeHeirloom().Value(); }
    double bonusAdsOfferHeirloom() const;

    // Bonuses are fractions of the base profit.
    double bonusPerHeirloomBase() const;
    double bonusPerHeirloom() const { return bonusPerHeirloomBase() + heirloomBonusModifier; }
    double profitBonus() const { return freeHeirloom().Value() * bonusPerHeirloom(); }
    double nextProfitBonus() const { return nextTotalHeirloom() * bonusPerHeirloom(); }
    double ProspectiveProfitBonus() const { return TotalHeirloom() * bonusPerHeirloom(); }
    double ProspectiveProfitIncrease() const { return (ProspectiveProfitBonus() + 1) / (profitBonus() + 1); }

    // The total at which a rebuild doubles the profit, and the revenue that earns it.
    double NextMinimumHeirloom() const { return 2 * freeHeirloom().Value() + 100 / (bonusPerHeirloom() * 100); }
    double NextLifetimeRevenue() const;

private:
    void SubscribeObservables();
    void OnLifetimeRevenueChanged() { CalculateRebuildCondition(); }
    void OnFreeHeirloomChanged() { ApplyHeirloomEffect(); }
    void ResetKingdom();

    Ref<GlobalModifier> globalModifier;
    Ref<PlayerJourney> playerJourney;
    Ref<DistrictManager> districtManager;
    Ref<MilestoneManager> milestoneManager;
    Ref<UpgradeManager> upgradeManager;
    Ref<Inventory> inventory;
    Subject<bool> onRebuild;
};

}  // namespace Tarnvale::Hollowmere
