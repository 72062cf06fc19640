#pragma once

#include "game/progression/offline/OfflineCoinsView.h"
#include "game/services/ads/AdsCallbackStatus.h"
#include "game/ui/menus/Menu.h"
#include "game/variables/SharedAssets.h"
#include "game/variables/types/PayloadEvents.h"

namespace Tarnvale::Hollowmere::UI {

// Welcomes the player back with the earnings of the absence, which an advert multiplies.
class OfflineCoinsMenu : public Menu<OfflineCoinsMenu> {
public:
    Link<OfflineCoinsView> view;
    Link<BoolVariable> offlineCoinActive;  // true while the popup is up
    Link<PlumeAssets::AdsEventGameEvent> onAdsEvent;

    void OnBackPressed() override { OnCloseClicked(); }
    void CloseMenu() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnCloseClicked();
    void OnWatchClicked();
    void OnAdsAnswered(AdsCallbackStatus status);
    void Claim(bool isWithBoost);
    void Report(AdEventType step);

    Ref<OfflineCoinsManager> offlineCoinsManager;
};

}  // namespace Tarnvale::Hollowmere::UI
