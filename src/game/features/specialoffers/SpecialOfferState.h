#pragma once

#include "game/core/save/BaseStateTracker.h"
#include "game/core/save/SavedTime.h"

namespace Tarnvale::Hollowmere {

// Whether an offer is on, since when, and whether it ever was. An offer is shown once at most.
struct SpecialOfferState : DataState<SpecialOfferState> {
    Reactive<bool> shown;
    Reactive<std::string> offeredAt{SavedTime::Never};
    Reactive<bool> displayed;

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("shown", shown);
        f("offeredAt", offeredAt);
        f("displayed", displayed);
    }

    bool IsSound() const override { return offeredAt.Value().empty() || SavedTime::IsReadable(offeredAt.Value()); }
};

class SpecialOfferStateTracker : public BaseStateTracker<SpecialOfferState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->shown, state->offeredAt, state->displayed); }
};

}  // namespace Tarnvale::Hollowmere
