#pragma once

#include <fmt/core.h>

#include <set>
#include <string>

#include "engine/assets/Content.h"
#include "game/core/conditions/TargetConfig.h"
#include "game/economy/ConfigRows.h"
#include "game/economy/crests/CrestLootBox.h"

namespace Tarnvale::Hollowmere {

// The economy's lists as they were loaded, for the checks that no row can make alone.
struct EconomyContent {
    ContentRows<DistrictConfig> districts;
    ContentRows<MilestoneConfig> milestones;
    ContentRows<RenovationConfig> renovations;
    ContentRows<MayorConfig> mayors;
    ContentRows<HeirloomUpgradeConfig> heirloomUpgrades;
    ContentRows<BoosterConfig> boosters;
    ContentRows<CrestSet> crestSets;
    ContentRows<Crest> crests;
    ContentRows<CrestLootBox> lootBoxes;

    // Throws ContentError.
    void Check() const;
};

using Ids = std::set<std::string>;

// Adds the ids of `list` to those that are `taken`. Throws ContentError for a row without one, or with one taken.
template <class Row>
Ids UniqueIds(const ContentRows<Row>& list, Ids taken = {}) {
    list.Check([&taken](const Row& row, const ContentPlace& place) {
        place.Require(!row.Id.empty(), "Id", "must not be empty");
        place.Require(taken.insert(row.Id).second, "Id", fmt::format("\"{}\" is used twice", row.Id));
    });
    return taken;
}

// Refuses a goal that names a district that is not loaded. Throws ContentError.
void RequireKnownDistrict(const TargetConfig& target, const ContentPlace& place);

}  // namespace Tarnvale::Hollowmere
