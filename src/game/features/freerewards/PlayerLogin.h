#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

class AppState;
class TimeManager;
struct PlayerFreeRewardState;

// The free gems and the free time warp of the shop, each claimed after an advert and then resting for a while.
// Nothing to do with accounts.
class PlayerLogin : public Component {
public:
    static constexpr char FMT[] = "O";

    Reactive<bool> freeGemsClaimable;
    Reactive<bool> freeTimeWarpClaimable;
    Reactive<std::string> freeGemsTimeRemaining;
    Reactive<std::string> freeTimeWarpTimeRemaining;

    void Construct(AppState& appState, TimeManager& timeManager);
    void Initialize();

    DateTime LastFreeGemsClaim() const;
    void SetLastFreeGemsClaim(DateTime time);
    DateTime LastFreeTimeWarpClaim() const;
    void SetLastFreeTimeWarpClaim(DateTime time);

    // Negative once the reward can be claimed.
    float FreeGemsTimeRemainingUntilNextClaim() const;
    float FreeTimeWarpTimeRemainingUntilNextClaim() const;

    void CheckAvailable();
    void CheckFreeGemsAvailable();
    void CheckFreeTimeWarpAvailable();

    // After the advert. Each refuses a claim that is not yet due.
    void ClaimFreeGems();
    void ClaimFreeTimewarp(double reward);

private:
    Ref<PlayerFreeRewardState> state;
    Ref<AppState> appState;
    Ref<TimeManager> timeManager;
    float freeGemsCooldown = 0;
    float freeTimeWarpCooldown = 0;
};

}  // namespace Tarnvale::Hollowmere
