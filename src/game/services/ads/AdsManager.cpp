/*
 * Takes a request for a rewarded advert through a free skip or a played video to one finishing
 * step, which clears the pending state, hides the blocker and only then answers the kept callback.
 */
#include "game/services/ads/AdsManager.h"

#include "game/core/settings/AdvertsOff.h"
#include "game/core/wallet/Inventory.h"
#include "game/root/Blackboard.h"
#include "game/services/ads/NetworkAdsDisplay.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/popups/GeneralErrorMenu.h"

namespace Tarnvale::Hollowmere {

void AdsManager::ShowVideo(Lifetime owner, AdsCallback callback) {
    AdsManager& manager = Instance();
    manager.completeCallback.Keep(std::move(owner), std::move(callback));
    if (!manager.isVideoPending) manager.SkipOrPlayVideo();
}

void AdsManager::Construct() {
    adsDisplay = GetObject().Get<NetworkAdsDisplay>();
    adsDisplay->Construct();
}

void AdsManager::SkipOrPlayVideo() {
    if (Blackboard::Inventory().TryUseSkipAds() || AdvertsOff::Now()) {
        return ShowCompleteCallback(AdsCallbackStatus::Success);
    }

    UI::BlockerHUD::Instance().Show(UI::BlockerType::Standard);
    if (!IsAdsReady()) return ShowCompleteCallback(AdsCallbackStatus::Failed);
    // Set before the display is asked, because the display may answer inside the call. Set
    // afterwards, the flag would stay true and later requests would never start a video.
    isVideoPending = true;
    adsDisplay->DisplayVideoAds([this](AdsCallbackStatus status) { ShowCompleteCallback(status); });
}

void AdsManager::ShowCompleteCallback(AdsCallbackStatus status) {
    // Cleared before the answer, so that the callback can ask for the next advert at once.
    isVideoPending = false;
    if (auto* blockers = UI::BlockerHUD::Find()) blockers->Hide();
    if (status != AdsCallbackStatus::Success) UI::GeneralErrorMenu::Open();
    Log::Info("<color=magenta>Ads Complete with callback {}</color>", EnumName(status));
    completeCallback.Answer(status);
}

}  // namespace Tarnvale::Hollowmere
