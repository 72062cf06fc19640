#pragma once

#include <string_view>
#include <vector>

#include "game/core/rewards/GameReward.h"

namespace Tarnvale::Hollowmere::GameRewardExtension {

// The title of its row in the rewards popup; not a term.
std::string_view GetRewardName(const GameReward& reward);

// Puts it into the wallet. A kind that the wallet does not hold is left to the feature that hands it out.
void GetReward(const GameReward& reward);
void GetRewards(const std::vector<GameReward>& rewards);

}  // namespace Tarnvale::Hollowmere::GameRewardExtension
