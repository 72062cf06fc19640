/*
 * Ties a button to the no-adverts flag while this component is enabled: with the flag on, it
 * cannot be pressed.
 */
#include "game/features/noads/views/NoAdsButtonDisabler.h"

#include "engine/scene/Object.h"
#include "game/features/noads/NoAdsManager.h"

namespace Tarnvale::Hollowmere::UI {

void NoAdsButtonDisabler::OnEnabled() {
    NoAdsManager::Instance().NoAds().Subscribe(UntilDisabled(),
                                               [this](bool noAds) { button->interactable.Set(!noAds); });
}

}  // namespace Tarnvale::Hollowmere::UI
