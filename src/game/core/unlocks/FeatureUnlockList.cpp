/*
 * Reads the unlock rows and checks them against the shared assets.
 */
#include "game/core/unlocks/FeatureUnlockList.h"

#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

void FeatureUnlockConfig::Fields(FieldList& f) {
    f("feature", feature);
    f("passFTUE", passFTUE);
    f("target", target);
}

void FeatureUnlockList::Validate(const ContentPlace& place) const {
    ContentPlace row = place;
    for (const FeatureUnlockConfig& config : configs) {
        // Counted up before the checks, so the first config is reported as one past `place`.
        ++row.row;
        // The cast gives null both for an unknown name and for an asset of another type.
        row.Require(dynamic_cast<BoolVariable*>(SharedAssets::Find(config.feature)), "feature", "is not a shared flag");
        config.target.Validate(row);
    }
}

}  // namespace Tarnvale::Hollowmere
