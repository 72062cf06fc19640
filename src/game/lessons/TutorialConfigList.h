#pragma once

#include <vector>

#include "game/core/conditions/TargetConfig.h"

namespace Tarnvale::Hollowmere {

// A tutorial, and the condition that starts it.
struct TutorialConfig {
    bool isEnabled = true;
    bool passFTUE = false;
    std::string tutorial;  // a tutorial template
    TargetConfig target;

    void Fields(FieldList& f);
};

struct TutorialConfigList {
    std::vector<TutorialConfig> items;

    void EnableAll();
    void DisableAll();

    void Fields(FieldList& f) { f("items", items); }
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Hollowmere
