#pragma once

#include "game/features/calendars/CalendarState.h"

namespace Tarnvale::Hollowmere {

// The new player's calendar: the days claimed and the time of the last claim.
struct NewPlayerRewardState : CalendarState<NewPlayerRewardState> {};

class NewPlayerRewardStateTracker : public CalendarStateTracker<NewPlayerRewardState> {};

}  // namespace Tarnvale::Hollowmere
