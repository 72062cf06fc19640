#pragma once

#include <vector>

#include "game/core/conditions/TargetConfig.h"

namespace Tarnvale::Hollowmere {

// A flag, and one condition that sets it.
struct FeatureUnlockConfig {
    std::string feature;  // the name of a shared flag
    bool passFTUE = false;
    TargetConfig target;

    void Fields(FieldList& f);
};

struct FeatureUnlockList {
    std::vector<FeatureUnlockConfig> configs;

    void Fields(FieldList& f) { f("configs", configs); }
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Hollowmere
