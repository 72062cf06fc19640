#pragma once

#include "engine/reactive/Reactive.h"
#include "game/features/shop/ShopView.h"
#include "game/services/ads/AdsCallbackStatus.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere {
class VideoBonus;
}

namespace Tarnvale::Hollowmere::UI {

class FreeTimewarp;
class OfflineCoinsUpgrader;

// The panel of the shop tab. The monkey trader raises the video bonus for an advert, and sells time warps,
// boosters, tickets and gems.
class ShopMenu : public Menu<ShopMenu> {
public:
    static constexpr const char* BubbleTween = "trader-bubble";  // the header's speech coming and going

    Link<ShopView> view;
    // While true, the watch button raises the bonus without an advert. Tutorials set it.
    Reactive<bool> watchFree;
    Link<FSM::StateMachine> stateMachine;  // what the trader says
    Link<OfflineCoinsUpgrader> offlineCoinsUpgrader;
    Link<FreeTimewarp> freeTimewarp;
    Ref<VideoBonus> videoBonus;

    void OnCloseClicked() { Close(); }
    void CloseMenu() override;
    // Leaves the tab, which closes the panel.
    void OnBackPressed() override;

    // A short word over the goods: a term of English.json.
    void ShowPurchaseFeedback(const std::string& textTerm);

    void OnItemPurchased() { stateMachine->SetState("Bought Item"); }
    void OnPurchaseCanceled() { stateMachine->SetState("Purchase Canceled"); }
    void UnlockTimeWarpSection(bool unlocked) { view->timeWarpSection->SetActive(unlocked); }
    void UnlockMonkeyWhisperSection(bool unlocked) { view->monkeyWhisperSection->SetActive(unlocked); }
    void SendAdEvent(AdEventType type, AdEventLocation location) const;

private:
    void RegisterInstance() override;
    void OnEnabled() override;

    void CheckState();
    void AnimateDialogue();
    void OnWatchButtonClicked();
    void OnWatchAnswered(AdsCallbackStatus status);
    void AfterWatchAdsState();
    void OnWatchFreeChanged(bool isFree);
    void OnFreeGemsClicked();
    void OnFreeGemsAnswered(AdsCallbackStatus status);
    void OnLoginFreeRewardClaimable(bool claimable);
    void UpdateFreeGemsText(bool advertsOff);
};

}  // namespace Tarnvale::Hollowmere::UI
