/*
 * Declares the menu that joins the video bonus view to the adverts and their events.
 */
#pragma once

#include "game/progression/videobonus/VideoBonusOfferView.h"
#include "game/services/ads/AdsCallbackStatus.h"
#include "game/ui/menus/Menu.h"
#include "game/variables/types/PayloadEvents.h"

namespace Tarnvale::Hollowmere::UI {

// Offers the adverts that raise the video bonus.
class VideoBonusOfferMenu : public Menu<VideoBonusOfferMenu> {
public:
    Link<VideoBonusOfferView> view;
    Link<PlumeAssets::AdsEventGameEvent> onAdsEvent;

    // Goes through OnCloseClicked, so that leaving this way reports the cancelled offer too.
    void OnBackPressed() override { OnCloseClicked(); }

private:
    void OnEnabled() override;

    void OnCloseClicked();
    void OnWatchClicked();
    void OnAdsAnswered(AdsCallbackStatus status);
    bool AllowAdsEvent() const;
    void Report(AdEventType step);

    Ref<VideoBonus> videoBonus;
    // Set when an advert is started, whatever its answer, and keeps the cancel event from being
    // raised.
    bool watchedAd = false;
};

}  // namespace Tarnvale::Hollowmere::UI
