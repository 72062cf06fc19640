/*
 * Uses `firstReview` as a gate before the store dialog, and opens the game's own menu when the
 * store flow fails.
 */
#include "game/services/rating/RateUsManager.h"

#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/services/rating/RateUs.h"
#include "game/services/rating/RateUsCustomMenu.h"

namespace Tarnvale::Hollowmere {

void RateUsManager::ShowRateUsIfFirstTime() {
    Reactive<double>& firstReview = Blackboard::PlayerJourney().firstReview();
    if (firstReview.Value() != 0) return;
    Tools::RateUs::Instance().ShowDialog({UntilDestroyed(), [this] { ShowCustomRateUs(); }});
    // Set without waiting for the outcome, so a second call returns early even while the request
    // is pending.
    firstReview.Set(1);
}

void RateUsManager::ShowCustomRateUs() {
    UI::RateUsCustomMenu::Open();
    Blackboard::PlayerJourney().firstReview().Set(1);
}

}  // namespace Tarnvale::Hollowmere
