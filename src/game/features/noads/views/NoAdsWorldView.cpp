/*
 * Keeps the sign on the map in step with the option: the flag shows or hides it, the end date
 * picks its picture, and a tick each second renews the time left. A change of either value plays
 * the smoke.
 */
#include "game/features/noads/views/NoAdsWorldView.h"

#include "engine/scene/Object.h"
#include "game/core/time/TimeManager.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void NoAdsWorldView::OnStarted() {
    const NoAdsManager& option = NoAdsManager::Instance();
    option.NoAds().Subscribe(UntilDestroyed(), [this](bool noAds) {
        smoke->Play();
        content->SetActive(noAds);
    });
    option.NoAdsEndDate().Subscribe(UntilDestroyed(), [this] {
        smoke->Play();
        image->SetSprite(NoAdsManager::Instance().IsLimited() ? limitedSprite : permanentSprite);
        UpdateTimer();
    });
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDestroyed(), [this] { UpdateTimer(); });
}

void NoAdsWorldView::UpdateTimer() {
    // Both parts are optional, and a sign that lacks either one has no timer to update.
    if (!timer || !timerText) return;
    const NoAdsManager& option = NoAdsManager::Instance();
    timer->SetActive(option.IsLimited());
    if (option.IsLimited()) timerText->SetText(option.TimeLeftText());
}

}  // namespace Tarnvale::Hollowmere::UI
