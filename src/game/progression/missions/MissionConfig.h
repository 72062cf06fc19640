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
    std::vector<std::string> onComplete;  // the names of the shared assets that the claim calls on

    void Fields(FieldList& f) {
        f("name", name);
        f("icon", icon);
        f("missionDescriptionKey", missionDescriptionKey);
        f("passFTUE", passFTUE);
        f("target", target);
        f("reward", reward);
        f("nextTutorial", nextTutorial);
        f("onComplete", onComplete);
    }

    void Validate(const ContentPlace& place) const {
        place.Require(!name.empty(), "name", "must not be empty");
        target.Validate(place);
    }
};

}  // namespace Tarnvale::Hollowmere
