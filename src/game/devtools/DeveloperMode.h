#pragma once

// Whether this run was started for a developer, who gets the options panel. Only the command line switches it on.
namespace Tarnvale::Hollowmere::DeveloperMode {

bool IsOn();
void SwitchOn();

}  // namespace Tarnvale::Hollowmere::DeveloperMode
