/*
 * Saves the time record whenever one of its fields changes. The stamp goes onto a copy: setting it
 * on `state` would fire the subscription to `lastActiveTime` and save again.
 */
#include "game/core/time/TimeState.h"

#include <algorithm>

#include "game/core/save/Persistence.h"
#include "game/core/time/TimeCheatDetector.h"

namespace Tarnvale::Hollowmere {

void TimeStateTracker::SubscribeDataStream() {
    for (const Reactive<std::string>* time : {&state->lastActiveTime, &state->firstOpenTime}) {
        time->Subscribe(UntilDestroyed(), [this] { SaveStamped(); });
    }
    state->sessionCount.Subscribe(UntilDestroyed(), [this] { SaveStamped(); });
}

void TimeStateTracker::SaveStamped() const {
    TimeState stored;
    stored.ID = state->ID;
    (void)ReadRecord(WriteRecord(*state), stored);
    // The later time wins: a record at 12:00 stays at 12:00 when the clock says 11:00.
    const DateTime now = std::max(TimeCheatDetector::CurrentTime(), SavedTime::Read(state->lastActiveTime.Value()));
    stored.lastActiveTime.Set(now.ToString());
    Persistence::Save(WriteRecord(stored), stored.ID);
}

}  // namespace Tarnvale::Hollowmere
