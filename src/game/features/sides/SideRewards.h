#pragma once

// What the side features pay in coins.
namespace Tarnvale::Hollowmere::SideRewards {

// The districts' income over that many seconds, or the tuned minimum when that is more.
double RewardForNextHours(float seconds);

}  // namespace Tarnvale::Hollowmere::SideRewards
