#pragma once

#include "game/core/rewards/GameReward.h"

namespace Tarnvale::Hollowmere {

// One day of the lunar-new-year calendar.
struct CnyRewardData {
    std::string title;     // a term
    std::string dialogue;  // the name of the sequence that plays when the day is claimed
    GameReward reward;

    void Fields(FieldList& f) {
        f("title", title);
        f("dialogue", dialogue);
        f("reward", reward);
    }
};

}  // namespace Tarnvale::Hollowmere
