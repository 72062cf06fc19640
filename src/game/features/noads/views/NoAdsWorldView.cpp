#include "game/features/noads/views/NoAdsWorldView.h"

#include "engine/scene/Object.h"
#include "game/features/noads/NoAdsManager.h"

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
    });
}

}  // namespace Tarnvale::Hollowmere::UI
