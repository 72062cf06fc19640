#pragma once

#include "game/core/save/BaseStateTracker.h"
#include "game/core/save/SavedTime.h"

namespace Tarnvale::Hollowmere {

// Whether the no-adverts option is on, and until when. The permanent option ends at the largest date.
struct NoAdsState : DataState<NoAdsState> {
    Reactive<bool> noAds;
    Reactive<std::string> noAdsEndDate{SavedTime::Never};

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("noAds", noAds);
        f("noAdsEndDate", noAdsEndDate);
    }

    bool IsSound() const override { return SavedTime::IsReadable(noAdsEndDate.Value()); }
};

class NoAdsStateTracker : public BaseStateTracker<NoAdsState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->noAds, state->noAdsEndDate); }
};

}  // namespace Tarnvale::Hollowmere
