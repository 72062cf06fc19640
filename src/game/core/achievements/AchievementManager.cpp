/*
 * Builds one child object per configured achievement, holding its state and its tracker, and
 * routes every change by id to that tracker. Each path that changes a value or a claim count ends
 * by working out `hasClaimable` again, so new ones must do so too.
 */
#include "game/core/achievements/AchievementManager.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "game/core/achievements/AchievementTracker.h"

namespace Tarnvale::Hollowmere {

void AchievementManager::RegisterInstance() {
    for (const AchievementData& data : AchievementConfig::Instance().achievements) {
        Object& object = GetObject().AddChild(data.id);
        auto& tracker = object.Add<AchievementTracker>();
        // The state component is added here and handed over, because the tracker reads and watches
        // it from `Initialize` on.
        tracker.Initialize(data, object.Add<AchievementStateTracker>());
        trackers.emplace_back(tracker);
    }
    CheckIfHasClaimable();
}

AchievementTracker* AchievementManager::FindTracker(std::string_view id) const {
    for (const auto& tracker : trackers) {
        if (tracker->Id() == id) return tracker.Get();
    }
    if (enableLogging) Log::Info("Achievement with id {} is not found", id);
    return nullptr;
}

void AchievementManager::Add(std::string_view id, double amount) {
    AchievementTracker* tracker = FindTracker(id);
    if (!tracker) return;
    Reactive<int>& value = tracker->state->currentValue;
    // The sum is made in double, where two large ints cannot overflow, and then brought back to an
    // int.
    value.Set(Saturate(value.Value() + amount));
    CheckIfHasClaimable();
}

void AchievementManager::SetValue(std::string_view id, int value) {
    AchievementTracker* tracker = FindTracker(id);
    // An equal or higher value is left alone, so reporting a lower one later costs no progress.
    if (!tracker || tracker->state->currentValue.Value() >= value) return;
    tracker->state->currentValue.Set(value);
    CheckIfHasClaimable();
}

void AchievementManager::Claim(std::string_view id) {
    AchievementTracker* tracker = FindTracker(id);
    if (!tracker) return;
    Reactive<int>& claims = tracker->state->completeCount;
    // The tracker watches this count and turns to the next tier, so the flag is refreshed only
    // afterwards.
    claims.Set(claims.Value() + 1);
    CheckIfHasClaimable();
}

void AchievementManager::CheckIfHasClaimable() {
    hasClaimable.Set(std::ranges::any_of(trackers, [](const auto& tracker) { return tracker->IsClaimable(); }));
}

}  // namespace Tarnvale::Hollowmere
