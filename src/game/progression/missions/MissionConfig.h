#pragma once

#include <string>
#include <vector>

#include "game/core/conditions/TargetConfig.h"
#include "game/core/rewards/Reward.h"

namespace Tarnvale::Hollowmere {

// One mission: what to do, and what it pays.
struct MissionConfig {
    std::string name;                   // its id
    std::string icon;                   // the resource path of a picture
    std::string missionDescriptionKey;  // a term with one parameter
    bool passFTUE = false;
    TargetConfig target;
    Reward reward;
    std::string nextTutorial;             // the template of a tutorial that follows the claim, if any
    std::vector<std::string> onComplete;  // the shared flags that the claim sets, and the events that it raises

    void RunThisMission() const;

    // Its text, filled with the district's name, or with the target number when it is about no district.
    std::string Description() const;

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Hollowmere
