#pragma once

namespace Tarnvale::Hollowmere {

// Makes the conditions on districts, milestones and upgrades known to the kernel's `TargetConstructor`.
void RegisterEconomyTargets();

}  // namespace Tarnvale::Hollowmere
