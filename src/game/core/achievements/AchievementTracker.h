/*
 * Measures one achievement against its tiers: the queries take the count of claimed tiers from
 * `state` and derive the tier at hand anew on each call. Initialize has to come first, as they go
 * through `targetAchievement` and `state` without a check.
 */
#pragma once

#include "game/core/achievements/AchievementConfig.h"
#include "game/core/achievements/AchievementState.h"

namespace Tarnvale::Hollowmere {

// Compares one achievement's value with the target at hand: the first unclaimed one, or else the last.
class AchievementTracker : public Component {
public:
    // Null until it is set; a plain pointer, so the row has to outlive the tracker.
    const AchievementData* targetAchievement = nullptr;
    Ref<AchievementState> state;
    Reactive<bool> finished;  // every target is claimed

    void Initialize(const AchievementData& data, AchievementStateTracker& stateTracker);

    const std::string& Id() const { return targetAchievement->id; }
    bool HasNextTarget() const { return state->completeCount.Value() < targetAchievement->TierCount(); }
    const AchievementTarget& LastTarget() const { return targetAchievement->Tier(LastTier()); }
    const AchievementTarget& NextTarget() const { return targetAchievement->Tier(CurrentTier()); }
    int TargetValue() const { return NextTarget().targetValue; }
    int RewardValue() const { return NextTarget().targetReward; }
    bool IsClaimable() const { return state->isCompleted.Value() && !finished.Value(); }

    // Goes on past 1.
    float Progress() const;

    std::string GetAchievementTitle() const;
    std::string GetAchievementDescription() const;

private:
    int LastTier() const { return targetAchievement->TierCount() - 1; }
    // The index stays in range once all is claimed: with 3 tiers, a count of 1 gives tier 1 and a
    // count of 3 gives tier 2, the last.
    int CurrentTier() const { return HasNextTarget() ? state->completeCount.Value() : LastTier(); }
    void Evaluate();
};

}  // namespace Tarnvale::Hollowmere
