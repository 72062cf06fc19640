#pragma once

namespace Tarnvale::Hollowmere {

// Makes the conditions on chapters and on the offering known to the kernel's `TargetConstructor`.
void RegisterProgressionTargets();

}  // namespace Tarnvale::Hollowmere
