#pragma once

#include <set>
#include <string>

namespace Tarnvale::Hollowmere {

struct GameParameters;
struct IAPItemsEditor;

// What the side features' tuning names elsewhere: the time warps of their gifts and the stories of the lunar
// calendar's days. Throws ContentError, naming the field.
void CheckSideFeatureContent(const GameParameters& tuning, const IAPItemsEditor& catalogue,
                             const std::set<std::string>& sequenceIds);

// Makes the check above one of the content's (`ContentChecks`).
void RegisterSideFeatureContent();

}  // namespace Tarnvale::Hollowmere
