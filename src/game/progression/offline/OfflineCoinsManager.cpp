/*
 * Turns time away into coins. Initialize settles what the last run left; after that, a new last
 * active time opens an absence, and a look at it asks the formula what is due. The look either
 * pays at once or leaves the amount waiting for the popup, as the time manager decides. The
 * absence record holds the seconds paid and the amount left from before, so that repeated looks do
 * not pay twice. The waiting amount changes only in SetWaiting, which keeps the saved copy and the
 * observers in step.
 */
#include "game/progression/offline/OfflineCoinsManager.h"

#include "engine/base/Numbers.h"
#include "game/core/save/Persistence.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/core/time/TimeState.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/progression/offline/OfflineCoinsState.h"
#include "game/progression/offline/OfflineFormulas.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/AppState.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr double GemsPerSurplusUpgrade = 100;

const GameParameters::OfflineCoins& Config() {
    return Configurations::GameParameters().offlineCoins;
}

}  // namespace

void OfflineCoinsManager::Construct(AppState& appState, TimeManager& timeManager, DistrictManager& districtManager,
                                    VideoBonus& videoBonus, GlobalModifier& globalModifier, Inventory& inventory) {
    this->appState = appState;
    this->timeManager = timeManager;
    this->districtManager = districtManager;
    this->videoBonus = videoBonus;
    this->globalModifier = globalModifier;
    this->inventory = inventory;
}

void OfflineCoinsManager::Initialize() {
    state = appState->offlineCoinsState;
    ReduceToMaximizeUpgrade();
    // Has to come before the looks below, since BeginAbsence and SetWaiting overwrite the stored
    // amount.
    PayUnclaimedCoins();
    appState->time->lastActiveTime.Subscribe(UntilDestroyed(), [this] { BeginAbsence(); });
    DetermineOfflineCoinsEligibility();
    TimeCheatDetector::Instance().OnRequestDone().Subscribe(UntilDestroyed(),
                                                            [this] { DetermineOfflineCoinsEligibility(); });
}

void OfflineCoinsManager::ClaimOfflineCoins(bool isWithBoost) {
    inventory->Give(TransactionType::Coins, isWithBoost ? waiting.boostedValue() : waiting.baseValue);
    // Only this absence's share counts as paid: 600 waiting seconds, 200 of them from before, add
    // 400.
    absence.secondsPaid += (waiting.elapsedTime - absence.waitingBefore.elapsedTime).TotalSeconds();
    // Otherwise the next look would put the old amount back into the popup.
    absence.waitingBefore.Reset();
    state->unclaimedCoins.Set(0);
    SetWaiting({});
}

float OfflineCoinsManager::MaximumDuration() const {
    return static_cast<float>(Config().maxSecond) + BonusDurationPerUpgrade() * static_cast<float>(TotalUpgrades());
}

float OfflineCoinsManager::BonusDurationPerUpgrade() const {
    return Config().upgradeBonusDuration;
}

const Reactive<double>& OfflineCoinsManager::totalUpgrades() const {
    return state->totalUpgrades;
}

int OfflineCoinsManager::TotalUpgrades() const {
    return Saturate(totalUpgrades().Value());
}

bool OfflineCoinsManager::CanUpgrade() const {
    return totalUpgrades().Value() < Config().maximumUpgrade;
}

double OfflineCoinsManager::PriceToUpgrade() const {
    // Rises evenly: at a base price of 50 and 10 added, the fourth upgrade costs 80.
    return Config().upgradePrice + totalUpgrades().Value() * Config().addedPrice;
}

void OfflineCoinsManager::Upgrade() {
    // Only counts the upgrade: neither the limit nor the price is handled here.
    state->totalUpgrades.Set(totalUpgrades().Value() + 1);
}

void OfflineCoinsManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus && state) DetermineOfflineCoinsEligibility();
}

void OfflineCoinsManager::OnQuit() {
    if (!isWaiting.Value()) return;
    // Quitting takes the waiting coins without the boost; the sync comes last, after the payment.
    ClaimOfflineCoins(false);
    videoBonus->ResetLastTotalWatch();
    appState->persistence->SyncFile();
}

void OfflineCoinsManager::ReduceToMaximizeUpgrade() {
    const int maximum = Config().maximumUpgrade;
    // With 23 upgrades and a maximum of 20 the surplus is 3, which returns 300 gems. The total is
    // then cut to 20, so the same surplus is not returned again.
    const double surplus = totalUpgrades().Value() - maximum;
    if (surplus <= 0) return;

    const double gems = surplus * GemsPerSurplusUpgrade;
    inventory->Give(TransactionType::Gems, gems);
    Log::Info("Player has {} more upgrades than maximize ({}). Reducing total upgrade to max and returning {} gems",
              surplus, maximum, gems);
    state->totalUpgrades.Set(maximum);
}

// What was waiting in the popup when the game last ended without a quit.
void OfflineCoinsManager::PayUnclaimedCoins() {
    const double coins = state->unclaimedCoins.Value();
    if (coins > 0) inventory->Give(TransactionType::Coins, coins);
    state->unclaimedCoins.Set(0);
}

void OfflineCoinsManager::BeginAbsence() {
    // What still waits moves into waitingBefore, and the paid seconds restart at 0, since they
    // belong to one absence.
    absence = {.waitingBefore = waiting};
    state->unclaimedCoins.Set(waiting.baseValue);
}

void OfflineCoinsManager::DetermineOfflineCoinsEligibility() {
    // The seconds paid so far go into the formula, so a second look at the same absence can leave
    // them out.
    const OfflineCoins earned = Formula::CalculateOfflineCoins(*this, absence.secondsPaid);
    if (timeManager->IsEligibleForNewSession()) {
        ShowOfflineCoins(earned);
    } else {
        ClaimImmediateOfflineCoins(earned);
    }
}

// Replaces the share that an earlier look at the same absence found.
void OfflineCoinsManager::ShowOfflineCoins(const OfflineCoins& earned) {
    // Built on waitingBefore, not on waiting: with 100 left from before, a first look that earns
    // 40 shows 140, and a second that earns 50 shows 150, not 190.
    SetWaiting(earned.ContainsValue() ? absence.waitingBefore + earned : absence.waitingBefore);
}

void OfflineCoinsManager::ClaimImmediateOfflineCoins(const OfflineCoins& earned) {
    inventory->Give(TransactionType::Coins, earned.baseValue);
    absence.secondsPaid += earned.elapsedTime.TotalSeconds();
    videoBonus->ResetLastTotalWatch();
    // The true time may show an absence to be short that the device's clock made long.
    SetWaiting(absence.waitingBefore);
}

// Stored at once: the last active time that is stored with it may be later than the absence that it pays for.
void OfflineCoinsManager::SetWaiting(OfflineCoins coins) {
    waiting = coins;
    state->unclaimedCoins.Set(waiting.baseValue);
    waitingChanged.Emit();
    // Set last, so whoever reacts to it finds the new amount in place.
    isWaiting.Set(waiting.ContainsValue());
}

}  // namespace Tarnvale::Hollowmere
