#pragma once

#include "game/core/config/GameParameters.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/features/weeklygems/WeeklyGemsState.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// The store payout that grants the pass.
inline const std::string SUBTYPE_WEEKLY_GEMS = "Weekly Gems";

// The weekly gems pass, a store product: gems at once, and a daily claim of more for as many calendar days.
class WeeklyGemsManager : public ComponentSingleton<WeeklyGemsManager, WhenMissing::Throw> {
public:
    Link<WeeklyGemsStateTracker> tracker;
    Link<GameEvent> onMenuInitialized;

    const GameParameters::WeeklyGemsSettings& Config() const;
    const Reactive<bool>& Owned() const { return state->owned; }
    const Reactive<std::string>& EndDateValue() const { return state->endDate; }
    DateTime LastClaimedTime() const { return SavedTime::Past(state->lastClaimedTime); }
    DateTime EndDate() const { return SavedTime::Read(state->endDate.Value()); }
    bool IsEligibleForClaim() const;
    int DaysLeft() const;

    // The grant of the store product.
    void BuyWeeklyGems();
    // Pays the day's gems, unless the pass has ended.
    void ClaimDailyGems();
    void CheckExpiry();
    void Initialize();

private:
    void RegisterInstance() override;
    void OnEnabled() override;
    void OnStarted() override { CheckExpiry(); }

    Ref<WeeklyGemsState> state;
};

}  // namespace Tarnvale::Hollowmere
