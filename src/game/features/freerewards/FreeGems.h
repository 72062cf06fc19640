#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdsCallbackStatus.h"
#include "game/ui/states/StateMachine.h"

namespace Tarnvale::Hollowmere::UI {

// The shop's free gems: after an advert, a handful of gems once a while.
class FreeGems : public Component {
public:
    Link<FSM::StateMachine> stateMachine;  // "Active" or "Inactive"
    Link<Button> claimButton;
    Link<Text> rewardText;
    Link<Text> timerText;
    Link<LocalizedText> watchText;
    Link<Object> adsIcon;

private:
    void OnEnabled() override;
    void OnClicked();
    void OnAnswered(AdsCallbackStatus status);
    void OnClaimable(bool claimable);
    void UpdateWatchText(bool advertsOff);
};

}  // namespace Tarnvale::Hollowmere::UI
