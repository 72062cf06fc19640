/*
 * Lists the fields of the saved video bonus, checks them and names the changes that store them.
 */
#include "game/progression/videobonus/VideoBonusState.h"

namespace Tarnvale::Hollowmere {

void VideoBonusState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("bonusStartTime", bonusStartTime);
    f("duration", duration);
    f("lastBonusDuration", lastBonusDuration);
    f("totalWatch", totalWatch);
    f("lastTotalWatch", lastTotalWatch);
}

bool VideoBonusState::IsSound() const {
    // A negative length would put bonusEndTime before the start. The duration may be -1 and is not
    // checked.
    return lastBonusDuration.Value() >= 0;
}

void VideoBonusStateTracker::SubscribeDataStream() {
    // A field left out here would not trigger a save when it changes.
    SaveToJsonOn(state->bonusStartTime, state->duration, state->lastBonusDuration, state->totalWatch,
                 state->lastTotalWatch);
}

}  // namespace Tarnvale::Hollowmere
