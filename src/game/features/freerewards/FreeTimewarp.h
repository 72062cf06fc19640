#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdsCallbackStatus.h"
#include "game/ui/states/StateMachine.h"

namespace Tarnvale::Hollowmere::UI {

// The shop's free time warp: after an advert, some hours of the kingdom's income at once.
class FreeTimewarp : public Component {
public:
    Link<Text> freeTimeWarpTimerText;
    Link<FSM::StateMachine> freeTimeWarpStateMachine;  // "Active" or "Inactive"
    Link<Text> rewardText;
    Link<Button> claimTimeWarpButton;
    Link<LocalizedText> watchText;
    Link<Object> adsIcon;

    // What the next claim pays: worked out when the entry is shown and whenever the global profit changes.
    double timeWarpReward = 0;

    // The shop offers it from the trader's lesson or the time warps', whichever comes first: both show it.
    static bool IsOffered();

    void OnFreeTimeWarpClaimable(bool claimable);
    void UpdateWatchText(bool noAds);
    void CalculateReward();
    void OnFreeTimeWarpClicked();

private:
    void OnEnabled() override;
    void OnAdsAnswered(AdsCallbackStatus status);
};

}  // namespace Tarnvale::Hollowmere::UI
