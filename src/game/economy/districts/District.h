#pragma once

#include <string>

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/economy/districts/DistrictConfig.h"
#include "game/economy/districts/DistrictMultipliers.h"
#include "game/economy/districts/DistrictTimer.h"

namespace Tarnvale::Hollowmere {

class PlayerData;
class TimeManager;
struct DistrictState;
enum class BuyMultiplier;

// One plot of the map: bought and levelled with coins, and paying coins at the end of each cycle.
class District : public Component {
public:
    // For debugging: the profit and speed multipliers read as 1.
    bool disableMultiplier = false;
    Link<DistrictTimer> timer;

    Reactive<int> lastReachMilestone;
    Reactive<int> nextMilestone;
    Reactive<double> BuyPrice;
    Reactive<double> UpgradePrice;  // of `totalBuy` levels
    Reactive<double> profit;        // coins per cycle
    Reactive<int> totalBuy;         // levels that the next upgrade buys
    Reactive<bool> canBuyUpgrade;
    Reactive<bool> canBuyDistrict;
    Reactive<int> level;  // bought and free levels
    Reactive<bool> isPurchased;

    void Construct(const DistrictConfig& config, DistrictState& state, TimeManager& timeManager, PlayerData& player);
    void Initialize();
    void Rebuild();

    const std::string& Id() const { return config->Id; }
    double InitCost() const { return config->InitCost; }
    float Coefficient() const { return config->Coefficient; }
    float InitTime() const { return config->InitTime; }
    float InitRevenue() const { return config->InitRevenue; }
    const std::string& MayorId() const { return config->MayorId; }

    const Reactive<int>& internalLevel() const;
    Reactive<double>& progressTimer() const;
    const Reactive<bool>& hasManager() const;

    double speedModifier() const;
    double profitMultiplier() const;
    double discountMultiplier() const { return multipliers.price; }
    double profitPerSecond() const { return profit.Value() / timer->collectTime.Value(); }
    double claimProfit() const { return profitPerSecond() * timer->collectTime.Value(); }

    void Buy();
    void Upgrade() { Upgrade(totalBuy.Value(), UpgradePrice.Value()); }
    // Answers whether the coins covered the price.
    bool Upgrade(int amount, double upgradePrice);
    void LevelUp(int amount);

    void AddMultiplier(DistrictParameterType parameter, double value);
    void SubtractMultiplier(DistrictParameterType parameter, double value);
    void GiveManager();
    void RemoveManager();
    void SetNextMilestone(int prevLevel, int nextLevel);

    void CollectProfitManually();
    // Carries the coins of one whole cycle, also when a fast district has been paid for several.
    Stream<double> OnProfitClaimed() const { return onProfitClaimed; }

    void UpdateAllParameters();
    void UpdateProfit();

private:
    void InitializeDistrict();
    void InitializeValues();
    void InitializeBonuses();
    void SubscribeListeners();

    void UpdateInternalParameters();
    void UpdateLevel();
    void UpdateUpgradePrice();
    void UpdateUpgradePrice(BuyMultiplier buyMultiplier);
    void UpdateCanBuyUpgrade();

    bool PaysOnGameTick() const;
    void OnTimerComplete();
    void GiveProfit();
    void GiveAccumulatedProfit();

    const DistrictConfig* config = nullptr;
    Ref<DistrictState> state;
    Ref<PlayerData> player;
    DistrictMultipliers multipliers;
    Subject<double> onProfitClaimed;
};

}  // namespace Tarnvale::Hollowmere
