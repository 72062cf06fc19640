/*
 * Runs one district: its level, prices, profit and payouts. The saved state holds the bought level
 * and the manager flag, while the reactive values are derived from it, the multipliers, the
 * balance and the global and crest modifiers. Changes to any of these lead back to the update
 * methods, which work from level to profit to price. Coins reach the wallet by one of two paths:
 * at the end of a timer cycle, or by the game tick when cycles are very short.
 */
#include "game/economy/districts/District.h"

#include "engine/base/Numbers.h"
#include "game/core/events/GameEvents.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/crests/CrestManager.h"
#include "game/economy/districts/DistrictFormulas.h"
#include "game/economy/districts/DistrictState.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Tarnvale::Hollowmere {
namespace {

// A cycle no longer than this is too short to pay by the frame. The two differ in their last bits, and are meant to.
constexpr double FastCycleSeconds = 0.3;
// Widened from float, this is about 0.30000001, slightly above FastCycleSeconds.
constexpr double GameTickSeconds = 0.3f;

}  // namespace

void District::Construct(const DistrictConfig& config, DistrictState& state, TimeManager& timeManager,
                         PlayerData& player) {
    // Only the address is kept, so the config must outlive the district. The timer must already be
    // linked, as it is constructed here before Initialize uses it.
    this->config = &config;
    this->state = state;
    this->player = player;
    timer->Construct(timeManager);
    Initialize();
}

void District::Initialize() {
    InitializeDistrict();
    SubscribeListeners();
}

// Resets the saved state and derives everything again, but does not subscribe again: a second set
// of listeners would pay each cycle twice.
void District::Rebuild() {
    state->InitValues();
    InitializeValues();
}

void District::InitializeDistrict() {
    InitializeValues();
    timer->Initialize();
}

void District::InitializeValues() {
    totalBuy.Set(0);
    // The old bonuses must go before the update, which reads the multipliers for level, profit and
    // price.
    InitializeBonuses();
    UpdateAllParameters();
}

// The upgrades and milestones give back whatever is owed, the mayor included.
void District::InitializeBonuses() {
    multipliers = {};
    state->hasManager.Set(false);
}

void District::SubscribeListeners() {
    player->multiplier.Subscribe(UntilDisabled(), [this] { UpdateUpgradePrice(); });
    // The balance decides what is affordable and, under Max, how many levels a press buys.
    Blackboard::Inventory().coins().Subscribe(UntilDisabled(), [this] { UpdateUpgradePrice(); });
    Blackboard::Global().globalProfit.Subscribe(UntilDisabled(), [this] { UpdateProfit(); });
    timer->isComplete.Subscribe(UntilDisabled(), [this](bool isComplete) {
        if (isComplete) OnTimerComplete();
    });
    Blackboard::Time().OnGameTick().Subscribe(UntilDisabled(), [this] { GiveAccumulatedProfit(); });
    level.Subscribe(UntilDisabled(),
                    [this](int reached) { AchievementManager::Instance().SetValue(Id() + "_level", reached); });
    // Crests alter both speed and profit, so the timer's collect time has to follow too.
    GameEvents::Get().CrestChanged.Subscribe(UntilDisabled(), [this] { UpdateAllParameters(); });
}

const Reactive<int>& District::internalLevel() const {
    return state->level;
}

Reactive<double>& District::progressTimer() const {
    return state->progressTimer;
}

const Reactive<bool>& District::hasManager() const {
    return state->hasManager;
}

double District::speedModifier() const {
    return disableMultiplier ? 1 : multipliers.speed * CrestManager::Instance().speedModifier;
}

double District::profitMultiplier() const {
    return disableMultiplier ? 1 : multipliers.profit * CrestManager::Instance().profitModifier;
}

void District::Buy() {
    // A purchase that the coins don't cover ends here, with no event and no analytics.
    if (!Upgrade(1, BuyPrice.Value())) return;
    GameEvents::Get().OnDistrictPurchased.Emit();
    AnalyticsManager::Instance().SendAttributionProgress(Id());
}

// Takes its arguments by value: spending reprices the district before the levels are added.
bool District::Upgrade(int amount, double upgradePrice) {
    Inventory& wallet = Blackboard::Inventory();
    if (!wallet.CanSpend(TransactionType::Coins, upgradePrice)) return false;
    wallet.TrySpend(TransactionType::Coins, upgradePrice);
    LevelUp(amount);
    return true;
}

void District::LevelUp(int amount) {
    // Adding in double keeps a level near the top of int from overflowing before Saturate brings
    // the sum back to int.
    state->level.Set(Saturate(static_cast<double>(state->level.Value()) + amount));
    UpdateInternalParameters();
}

void District::AddMultiplier(DistrictParameterType parameter, double value) {
    multipliers.Add(parameter, value);
    UpdateAllParameters();
}

void District::SubtractMultiplier(DistrictParameterType parameter, double value) {
    multipliers.Subtract(parameter, value);
    UpdateAllParameters();
}

void District::GiveManager() {
    // A repeated call does nothing, so OnMayorPurchased goes out only when the flag really
    // changes.
    if (state->hasManager.Value()) return;
    state->hasManager.Set(true);
    GameEvents::Get().OnMayorPurchased.Emit();
}

void District::RemoveManager() {
    state->hasManager.Set(false);
}

void District::SetNextMilestone(int prevLevel, int nextLevel) {
    nextMilestone.Set(nextLevel);
    lastReachMilestone.Set(prevLevel);
}

void District::UpdateAllParameters() {
    UpdateInternalParameters();
    timer->UpdateCollectTime();
}

void District::UpdateInternalParameters() {
    // The level comes first, because profit and upgrade prices are computed from it.
    UpdateLevel();
    UpdateProfit();
    UpdateUpgradePrice();
}

void District::UpdateLevel() {
    const double freeLevels = Saturate(multipliers.levelUp);
    // Ten bought and five free levels make 15. Only the bought ones are stored, and free levels
    // alone are enough to make the district count as purchased.
    level.Set(Saturate(state->level.Value() + freeLevels));
    isPurchased.Set(level.Value() > 0);
}

void District::UpdateProfit() {
    profit.Set(Formula::GetProfit(*this, Blackboard::Global().globalProfit.Value()));
}

void District::UpdateUpgradePrice() {
    UpdateUpgradePrice(player->multiplier.Value());
}

void District::UpdateUpgradePrice(BuyMultiplier buyMultiplier) {
    // The amount must be set before UpgradePrice, which is the price of exactly that many levels.
    // The affordability flags come last, as they compare against both new prices.
    totalBuy.Set(Formula::GetUpgradeAmount(*this, buyMultiplier));
    BuyPrice.Set(Formula::GetBuyPrice(*this));
    UpgradePrice.Set(Formula::GetUpgradePriceByAmount(*this, totalBuy.Value()));
    UpdateCanBuyUpgrade();
}

void District::UpdateCanBuyUpgrade() {
    const Reactive<double>& coins = Blackboard::Inventory().coins();
    canBuyDistrict.Set(coins.Value() >= BuyPrice.Value());
    canBuyUpgrade.Set(coins.Value() >= UpgradePrice.Value());
}

void District::CollectProfitManually() {
    // Pays a full cycle without asking whether the timer has finished, so the caller has to decide
    // that.
    GiveProfit();
    timer->RestartTimer();
}

bool District::PaysOnGameTick() const {
    return timer->collectTime.Value() <= FastCycleSeconds;
}

void District::OnTimerComplete() {
    // Fast districts are left out because GiveAccumulatedProfit already pays them by the tick.
    if (hasManager().Value() && !PaysOnGameTick()) CollectProfitManually();
}

void District::GiveProfit() {
    const double coins = claimProfit();
    Blackboard::Inventory().Give(TransactionType::Coins, coins);
    onProfitClaimed.Emit(coins);
}

void District::GiveAccumulatedProfit() {
    if (!hasManager().Value() || !isPurchased.Value() || !PaysOnGameTick()) return;
    // Pays for the length of the tick, not for one cycle. At 10 coins per 0.1 second cycle the
    // rate is 100 a second, so a tick gives about 30 coins, while the event below carries 10.
    Blackboard::Inventory().Give(TransactionType::Coins, profitPerSecond() * GameTickSeconds);
    onProfitClaimed.Emit(claimProfit());
}

}  // namespace Tarnvale::Hollowmere
