/*
 * Ties one achievement's configuration to its saved state, and judges it again whenever the value
 * or the claim count changes. It keeps a pointer to the configuration, which must outlive it.
 */
#include "game/core/achievements/AchievementTracker.h"

#include <algorithm>

#include "engine/text/Localization.h"
#include "game/core/format/GameUtility.h"

namespace Tarnvale::Hollowmere {

void AchievementTracker::Initialize(const AchievementData& data, AchievementStateTracker& stateTracker) {
    targetAchievement = &data;
    state = stateTracker.Construct(data.id);
    // A saved count of 5 with only 3 tiers configured becomes 3, which means that all are claimed.
    state->completeCount.Set(std::clamp(state->completeCount.Value(), 0, data.TierCount()));

    state->currentValue.Subscribe(UntilDestroyed(), [this] { Evaluate(); });
    state->completeCount.Subscribe(UntilDestroyed(), [this] { Evaluate(); });
}

float AchievementTracker::Progress() const {
    // Not capped: 60 towards 40 gives 1.5.
    return static_cast<float>(state->currentValue.Value()) / static_cast<float>(TargetValue());
}

std::string AchievementTracker::GetAchievementTitle() const {
    return Translate("Achievements/" + targetAchievement->name, GameUtility::ToRoman(CurrentTier() + 1));
}

std::string AchievementTracker::GetAchievementDescription() const {
    return Translate("Achievements/" + targetAchievement->description, TargetValue());
}

void AchievementTracker::Evaluate() {
    finished.Set(!HasNextTarget());
    // After the last claim there is no target to compare with, so `isCompleted` keeps its value.
    if (HasNextTarget()) state->isCompleted.Set(state->currentValue.Value() >= TargetValue());
}

}  // namespace Tarnvale::Hollowmere
