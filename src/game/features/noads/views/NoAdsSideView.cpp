/*
 * Runs the side button of the option. The unlock variable decides whether its content shows, the
 * option's flag and end date choose between the owner's objects and the others, and a tick each
 * second renews the time left. A tap clears the badge, then gives way to a first-use tutorial if
 * one starts, and otherwise opens the menu that fits the flag.
 */
#include "game/features/noads/views/NoAdsSideView.h"

#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "game/core/time/TimeManager.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/features/noads/views/NoAdsMenu.h"
#include "game/features/noads/views/NoAdsPurchasedMenu.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr char NOTIFICATION_KEY[] = "notif-notification";

}  // namespace

void NoAdsSideView::OnStarted() {
    NoAdsManager::Instance().NoAdsEndDate().Subscribe(UntilDestroyed(), [this] { CheckAvailability(); });
    CheckNotification();
}

void NoAdsSideView::OnEnabled() {
    OnTap(UntilDisabled(), [this] { OpenMenu(); });
    const NoAdsManager& option = NoAdsManager::Instance();
    option.NoAds().Subscribe(UntilDisabled(), [this] { CheckTimer(); });
    // Going from limited to permanent can leave the flag on and change only the date, so the flag
    // alone would not hide the timer.
    option.NoAdsEndDate().Subscribe(UntilDisabled(), [this] { CheckTimer(); });
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDisabled(), [this] { UpdateTimer(); });
    noAdsUnlock->AddListener(UntilDisabled(), [this] { CheckAvailability(); });
}

void NoAdsSideView::CheckAvailability() {
    content->SetActive(noAdsUnlock->Value());
}

void NoAdsSideView::CheckNotification() {
    // A missing key counts as 0, so the badge shows until the first tap writes 1.
    notif->SetActive(Preferences::Current().GetInt(NOTIFICATION_KEY, 0) == 0);
}

void NoAdsSideView::CheckTimer() {
    const NoAdsManager& option = NoAdsManager::Instance();
    const bool owned = option.NoAds().Value();
    // An ended option still has a limited date, so ownership has to be tested too.
    timer->SetActive(owned && option.IsLimited());
    for (const Ref<Object>& object : haveNoAds) object->SetActive(owned);
    for (const Ref<Object>& object : notHaveNoAds) object->SetActive(!owned);
    // Comes after the timer is switched on or off, since UpdateTimer skips an inactive one.
    UpdateTimer();
}

void NoAdsSideView::UpdateTimer() {
    if (timer->IsActive()) timerText->SetText(NoAdsManager::Instance().TimeLeftText());
}

// The badge's flag belongs to the device, so it is written at once, also while the save is held.
void NoAdsSideView::OpenMenu() {
    if (notif->IsActive()) {
        Preferences::Current().SetInt(NOTIFICATION_KEY, 1);
        notif->SetActive(false);
    }
    if (FirstUseTutorial::Starts(noAdsTutorial)) return;
    if (NoAdsManager::Instance().NoAds().Value()) {
        NoAdsPurchasedMenu::Open();
    } else {
        NoAdsMenu::Open();
    }
}

}  // namespace Tarnvale::Hollowmere::UI
