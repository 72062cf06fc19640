#pragma once

#include "game/features/calendars/CalendarState.h"

namespace Tarnvale::Hollowmere {

// The lunar-new-year calendar: the days claimed and the time of the last claim.
struct CnyState : CalendarState<CnyState> {};

class CnyStateTracker : public CalendarStateTracker<CnyState> {};

}  // namespace Tarnvale::Hollowmere
