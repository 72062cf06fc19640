#include "game/progression/videobonus/VideoBonusState.h"

#include "game/core/config/Configurations.h"

namespace Tarnvale::Hollowmere {
namespace {

bool IsTier(int watched) {
    return watched >= 0 && watched < std::ssize(Configurations::GameParameters().videoBonus.multipliers);
}

}  // namespace

void VideoBonusState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("bonusStartTime", bonusStartTime);
    f("duration", duration);
    f("lastBonusDuration", lastBonusDuration);
    f("totalWatch", totalWatch);
    f("lastTotalWatch", lastTotalWatch);
}

bool VideoBonusState::IsSound() const {
    return IsTier(totalWatch.Value()) && IsTier(lastTotalWatch.Value()) && lastBonusDuration.Value() >= 0;
}

void VideoBonusStateTracker::SubscribeDataStream() {
    SaveToJsonOn(state->bonusStartTime, state->duration, state->lastBonusDuration, state->totalWatch,
                 state->lastTotalWatch);
}

}  // namespace Tarnvale::Hollowmere
