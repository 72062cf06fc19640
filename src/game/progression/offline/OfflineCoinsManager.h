#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/progression/offline/OfflineCoins.h"

namespace Tarnvale::Hollowmere {

class AppState;
class DistrictManager;
class GlobalModifier;
class Inventory;
class TimeManager;
class VideoBonus;
struct OfflineCoinsState;

// Pays for the time that the player was away: a short absence silently, a longer one through the popup.
// A return is looked at twice, when focus comes back and when the trusted clock has the true time, and paid once.
class OfflineCoinsManager : public Component {
public:
    Ref<TimeManager> timeManager;
    Ref<DistrictManager> districtManager;
    Ref<VideoBonus> videoBonus;
    Ref<GlobalModifier> globalModifier;

    void Construct(AppState& appState, TimeManager& timeManager, DistrictManager& districtManager,
                   VideoBonus& videoBonus, GlobalModifier& globalModifier, Inventory& inventory);
    void Initialize();

    // The amount that waits for the popup.
    const OfflineCoins& offlineCoins() const { return waiting; }
    const Reactive<bool>& hasOfflineCoins() const { return isWaiting; }
    Stream<> OnOfflineCoinsChanged() const { return waitingChanged; }
    void ClaimOfflineCoins(bool isWithBoost);

    // The most seconds of one absence that are paid for, and the upgrades that raise them.
    float MaximumDuration() const;
    float BonusDurationPerUpgrade() const;
    const Reactive<double>& totalUpgrades() const;
    int TotalUpgrades() const;
    bool CanUpgrade() const;
    double PriceToUpgrade() const;  // in gems
    void Upgrade();

private:
    // What is settled of the absence that began at the last active time.
    struct Absence {
        OfflineCoins waitingBefore;  // left unclaimed from earlier absences
        double secondsPaid = 0;
    };

    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

    void ReduceToMaximizeUpgrade();
    void PayUnclaimedCoins();
    void BeginAbsence();
    void DetermineOfflineCoinsEligibility();
    void ShowOfflineCoins(const OfflineCoins& earned);
    void ClaimImmediateOfflineCoins(const OfflineCoins& earned);
    void SetWaiting(OfflineCoins coins);

    Ref<AppState> appState;
    Ref<Inventory> inventory;
    Ref<OfflineCoinsState> state;
    Absence absence;
    OfflineCoins waiting;
    Reactive<bool> isWaiting;
    Subject<> waitingChanged;
};

}  // namespace Tarnvale::Hollowmere
