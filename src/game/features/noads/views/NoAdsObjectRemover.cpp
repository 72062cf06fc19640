/*
 * Shows an object only while the no-adverts flag is off. The subscription lasts until destruction,
 * so hiding an object that holds this component does not end it.
 */
#include "game/features/noads/views/NoAdsObjectRemover.h"

#include "game/features/noads/NoAdsManager.h"

namespace Tarnvale::Hollowmere::UI {

void NoAdsObjectRemover::OnStarted() {
    NoAdsManager::Instance().NoAds().Subscribe(UntilDestroyed(), [this](bool noAds) { go->SetActive(!noAds); });
}

}  // namespace Tarnvale::Hollowmere::UI
