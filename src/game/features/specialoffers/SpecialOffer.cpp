/*
 * Runs one offer over its saved state. Initialize must come first, since the other methods use
 * data and state directly; a tick each second then switches a shown offer off when its time is up.
 */
#include "game/features/specialoffers/SpecialOffer.h"

#include <algorithm>

#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void SpecialOffer::Initialize(const SpecialOfferConfig& config, SpecialOfferStateTracker& stateTracker) {
    // Kept as a pointer, so the configuration must outlive this component.
    data = &config;
    state = stateTracker.Construct(config.id);
    if (state->offeredAt.Value().empty()) state->offeredAt.Set(SavedTime::Never);
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDestroyed(), [this] { OnEverySec(); });
}

void SpecialOffer::Show() {
    if (state->displayed.Value()) return;
    state->shown.Set(true);
    state->offeredAt.Set(TimeCheatDetector::CurrentTime().ToString());
    state->displayed.Set(true);
}

// An offer of 24 hours shown 5 hours ago has 19 left; after 25 hours the negative difference
// becomes zero.
TimeSpan SpecialOffer::TimeLeft() const {
    const DateTime end = OfferedTime() + TimeSpan::FromHours(data->offerDuration);
    return std::max(end - TimeCheatDetector::CurrentTime(), TimeSpan{});
}

void SpecialOffer::OnEverySec() {
    if (state->shown.Value() && TimeLeft().ticks <= 0) state->shown.Set(false);
}

}  // namespace Tarnvale::Hollowmere
