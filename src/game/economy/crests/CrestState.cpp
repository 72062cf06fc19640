/*
 * Lists the saved fields of the crest record, and ties saving to CrestChanged, so a change made
 * without that event does not trigger a save here.
 */
#include "game/economy/crests/CrestState.h"

#include "game/core/events/GameEvents.h"

namespace Tarnvale::Hollowmere {

void CrestState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("sigilSlot", sigilSlot);
    f("emblemSlot", emblemSlot);
    f("frameSlot", frameSlot);
    f("crestInventory", crestInventory);
}

void CrestStateTracker::SubscribeDataStream() {
    SaveToJsonOn(GameEvents::Get().CrestChanged);
}

}  // namespace Tarnvale::Hollowmere
