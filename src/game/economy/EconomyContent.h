#pragma once

#include "engine/assets/Content.h"
#include "game/core/conditions/TargetConfig.h"
#include "game/economy/ConfigRows.h"
#include "game/economy/crests/CrestLootBox.h"
#include "game/progression/chapters/PlayerProgression.h"

namespace Tarnvale::Hollowmere {

// The economy's lists as they were loaded, for the checks that no row can make alone.
struct EconomyContent {
    ContentRows<DistrictConfig> districts;
    ContentRows<MilestoneConfig> milestones;
    ContentRows<RenovationConfig> renovations;
    ContentRows<MayorConfig> mayors;
    ContentRows<HeirloomUpgradeConfig> heirloomUpgrades;
    ContentRows<BoosterConfig> boosters;
    ContentRows<PlayerLevelConfig> playerLevels;
    ContentRows<CrestSet> crestSets;
    ContentRows<Crest> crests;
    ContentRows<CrestLootBox> lootBoxes;

    // Throws ContentError.
    void Check(const PlayerProgressionEditor& chapters) const;
};

// Refuses a goal that names a district that is not loaded. Throws ContentError.
void RequireKnownDistrict(const TargetConfig& target, const ContentPlace& place);

}  // namespace Tarnvale::Hollowmere
