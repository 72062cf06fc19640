#pragma once

#include <string_view>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

class AchievementTracker;

// Keeps a tracker for every achievement, and takes the values that the game feeds them. An unknown id is ignored.
class AchievementManager : public ComponentSingleton<AchievementManager, WhenMissing::Throw> {
public:
    bool enableLogging = false;
    Reactive<bool> hasClaimable;
    std::vector<Ref<AchievementTracker>> trackers;  // in the order of the configuration

    bool HasAchievementWithId(std::string_view id) const { return FindTracker(id) != nullptr; }

    void Increase(std::string_view id, int value) { Add(id, value); }
    void Decrease(std::string_view id, int value) { Add(id, -static_cast<double>(value)); }
    // Never lowers the value.
    void SetValue(std::string_view id, int value);

    // Moves on to the next tier. The caller pays the reward.
    void Claim(std::string_view id);

private:
    void RegisterInstance() override;

    AchievementTracker* FindTracker(std::string_view id) const;
    void Add(std::string_view id, double amount);
    void CheckIfHasClaimable();
};

}  // namespace Tarnvale::Hollowmere
