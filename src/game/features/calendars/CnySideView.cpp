/*
 * Shows the calendar's side button and chooses which popup a tap opens. The unlock and the season
 * bring the button up, and the last claimed gift takes it away. The first tap sets a saved flag
 * and opens the intro, later ones the calendar; the activator waits for that same flag.
 */
#include "game/features/calendars/CnySideView.h"

#include "engine/scene/Object.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/features/calendars/CnyManager.h"
#include "game/features/calendars/CnyMenu.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void CnySideView::OnEnabled() {
    OnTap(UntilDisabled(), [this] { OpenMenu(); });
    cnyMayorUnlock->AddListener(UntilDisabled(), PlumeAssets::Callback<>([this] { OnUnlock(); }));
    FollowBadge(UntilDisabled(), CnyManager::Instance().isEligibleForClaim);
}

void CnySideView::OnStarted() {
    // Lasts until destruction, so a claim made while this view is disabled still reaches it.
    CnyManager::Instance().onClaim.Subscribe(UntilDestroyed(), [this] { CheckAvailability(); });
}

void CnySideView::OnUnlock() {
    content->SetActive(cnyMayorUnlock->Value() && CnyManager::IsInSeason());
    // Must follow the line above, which would otherwise show the button again for a used-up
    // calendar.
    CheckAvailability();
}

void CnySideView::CheckAvailability() {
    if (CnyManager::Instance().TotalClaimed() >= static_cast<int>(CnyManager::Rewards().size())) {
        content->SetActive(false);
    }
}

void CnySideView::OpenMenu() {
    if (CnyMenu::IsOpen() || CnyIntroMenu::IsOpen()) return;
    Reactive<bool>& seen = Blackboard::Unlockables().state->unlockCny;
    if (seen.Value()) {
        CnyMenu::Open();
    } else {
        seen.Set(true);
        CnyIntroMenu::Open();
    }
}

bool CnyActivator::cnyUnlocked() {
    return Blackboard::Unlockables().state->unlockCny.Value();
}

void CnyActivator::OnEnabled() {
    cnyActivated.Subscribe(UntilDisabled(), [this] { CheckAvailability(); });
    Blackboard::Unlockables().state->unlockCny.Subscribe(UntilDisabled(), [this] { CheckAvailability(); });
}

void CnyActivator::CheckAvailability() {
    // Either signal may come first; the check runs on both, and the later one fires the response.
    if (activated || !cnyActivated.Value() || !cnyUnlocked()) return;
    // Set before the response, so a listener that leads back here cannot fire it twice.
    activated = true;
    onActivated.Emit();
}

}  // namespace Tarnvale::Hollowmere::UI
