#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere {

class MilestoneManager;
class UpgradeManager;

// The managers that bring parts of their own.
MilestoneManager& BuildMilestoneManager(Object& object);
UpgradeManager& BuildUpgradeManager(Object& object);

}  // namespace Tarnvale::Hollowmere
