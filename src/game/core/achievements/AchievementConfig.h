#pragma once

#include <string>
#include <vector>

#include "engine/assets/ContentPlace.h"
#include "engine/assets/Fields.h"

namespace Tarnvale::Hollowmere {

struct AchievementTarget {
    int targetValue = 0;
    int targetReward = 0;  // gems

    void Fields(FieldList& f);
};

// A long-term goal: one target, or a ladder of them.
struct AchievementData {
    std::string id;           // also its key in the save file
    std::string icon;         // the resource path of a picture
    std::string name;         // a term under "Achievements/" that takes the tier's numeral
    std::string description;  // likewise, and takes the target
    bool continuous = false;  // whether `targets` counts, and not `target`
    AchievementTarget target;
    std::vector<AchievementTarget> targets;

    int TierCount() const { return continuous ? static_cast<int>(targets.size()) : 1; }
    const AchievementTarget& Tier(int index) const { return continuous ? targets.at(index) : target; }

    void Fields(FieldList& f);
};

// All achievements. Their order breaks ties in the list that the player sees.
struct AchievementConfig {
    std::vector<AchievementData> achievements;

    static const AchievementConfig& Instance();

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Hollowmere
