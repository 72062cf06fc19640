/*
 * Shows an owner one set of objects for the limited option or another for the permanent one. That
 * choice is made once per enabling; only the time text is renewed each second.
 */
#include "game/features/noads/views/NoAdsPurchasedMenu.h"

#include "game/core/time/TimeManager.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void NoAdsPurchasedMenu::OnEnabled() {
    const bool isLimited = NoAdsManager::Instance().IsLimited();
    for (const Ref<Object>& object : view->limitedObjects) object->SetActive(isLimited);
    for (const Ref<Object>& object : view->permanentObjects) object->SetActive(!isLimited);
    view->closeButton->OnClick().Subscribe(UntilDisabled(), [] { Close(); });
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDisabled(), [this] { UpdateTimer(); });
    // Without this the text would stay stale until the next tick.
    UpdateTimer();
}

void NoAdsPurchasedMenu::UpdateTimer() {
    view->timerText->SetText(NoAdsManager::Instance().TimeLeftText());
}

}  // namespace Tarnvale::Hollowmere::UI
