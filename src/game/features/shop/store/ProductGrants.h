#pragma once

#include <functional>
#include <string>

namespace Tarnvale::Tools::IAP::ProductGrants {

// What a feature does for a payout of the kind Other. Each feature names its own subtypes when it starts, so that the
// shop grants them without naming any feature.
void Register(const std::string& subtype, std::function<void()> grant);

// Does what the feature that named the subtype grants; answers false when none has named it.
bool Give(const std::string& subtype);

}  // namespace Tarnvale::Tools::IAP::ProductGrants
