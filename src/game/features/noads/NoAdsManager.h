#pragma once

#include "game/core/singletons/ComponentSingleton.h"
#include "game/features/noads/NoAdsState.h"

namespace Tarnvale::Hollowmere {

// The option that answers every rewarded advert as watched, for some days or for good.
class NoAdsManager : public ComponentSingleton<NoAdsManager, WhenMissing::Throw> {
public:
    Link<NoAdsStateTracker> tracker;
    int days = 7;

    const Reactive<bool>& NoAds() const { return state->noAds; }
    const Reactive<std::string>& NoAdsEndDate() const { return state->noAdsEndDate; }
    DateTime EndDate() const { return SavedTime::Read(NoAdsEndDate().Value()); }
    bool IsLimited() const { return EndDate() != DateTime::Max(); }

    // The period starts anew from now. The permanent option stays as it is.
    void PurchaseLimitedNoAdds();
    void PurchaseNoAds();

    void CheckEligibility();
    void ConvertAdsSkipTicket();

    // What a timer shows: the time left of the option, or that it has ended.
    std::string TimeLeftText() const;

private:
    void RegisterInstance() override;
    void ReleaseInstance() override;
    void OnEnabled() override;
    void OnStarted() override { CheckEligibility(); }

    Ref<NoAdsState> state;
};

}  // namespace Tarnvale::Hollowmere
