/*
 * Maps the achievement records to their named content fields and checks the loaded list.
 * `Instance` hands out the one record that `Configurations` holds, and `Validate` reports each
 * broken rule against the entry's index.
 */
#include "game/progression/achievements/AchievementConfig.h"

#include <algorithm>

#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

void AchievementTarget::Fields(FieldList& f) {
    // The quoted names are the keys given to the field list, apart from the member names: renaming
    // a key also means changing the content.
    f("targetValue", targetValue);
    f("targetReward", targetReward);
}

void AchievementData::Fields(FieldList& f) {
    f("id", id);
    f("icon", icon);
    f("name", name);
    f("description", description);
    f("continuous", continuous);
    f("target", target);
    f("targets", targets);
}

const AchievementConfig& AchievementConfig::Instance() {
    return Configurations::Record<AchievementConfig>();
}

void AchievementConfig::Fields(FieldList& f) {
    f("achievements", achievements);
}

void AchievementConfig::Validate(const ContentPlace& place) const {
    for (std::size_t index = 0; index < achievements.size(); ++index) {
        const AchievementData& data = achievements[index];
        const std::string field = fmt::format("achievements[{}]", index);
        // The count includes the entry itself, so 1 means unique. If entries 0 and 2 share an id,
        // the count is 2 for both, and both fail the check.
        const bool isUnique = std::ranges::count(achievements, data.id, &AchievementData::id) == 1;
        place.Require(!data.id.empty() && isUnique, field, "needs an id of its own");
        place.Require(data.TierCount() > 0, field, "has no targets");
        for (int tier = 0; tier < data.TierCount(); ++tier) {
            place.Require(data.Tier(tier).targetValue > 0, field, "has a target below 1");
            place.Require(data.Tier(tier).targetReward >= 0, field, "has a negative reward");
        }
    }
}

}  // namespace Tarnvale::Hollowmere
