#pragma once

#include <vector>

#include "game/economy/boosters/BoosterConfig.h"
#include "game/economy/districts/DistrictConfig.h"
#include "game/economy/milestones/MilestoneConfig.h"
#include "game/economy/upgrades/UpgradeConfig.h"

namespace Tarnvale::Hollowmere {

// The tabular forms of the content, for tools. A configuration record is plain data, so it is its own row.
using DistrictConfigMock = DistrictConfig;
using MilestoneConfigMock = MilestoneConfig;
using UpgradeConfigMock = UpgradeConfig;
using RenovationConfigMock = RenovationConfig;
using MayorConfigMock = MayorConfig;
using HeirloomUpgradeConfigMock = HeirloomUpgradeConfig;
using BoosterConfigMock = BoosterConfig;

using DistrictRows = std::vector<DistrictConfigMock>;
using MilestoneRows = std::vector<MilestoneConfigMock>;
using UpgradeRows = std::vector<UpgradeConfigMock>;
using RenovationRows = std::vector<RenovationConfigMock>;
using MayorRows = std::vector<MayorConfigMock>;
using HeirloomUpgradeRows = std::vector<HeirloomUpgradeConfigMock>;
using BoosterRows = std::vector<BoosterConfigMock>;

struct Milestones {
    MilestoneRows MilestoneRow;
};

using Boosters = BoosterRows;

}  // namespace Tarnvale::Hollowmere
