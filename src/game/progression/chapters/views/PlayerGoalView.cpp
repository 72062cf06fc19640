/*
 * Passes each change of the chapter progress on to a slider and an optional text, from Initialize
 * until the view is disabled. The text shows total revenue against the next threshold, while the
 * slider counts from the current one.
 */
#include "game/progression/chapters/views/PlayerGoalView.h"

#include "game/core/format/CurrencyUtility.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void PlayerGoalView::Initialize() {
    Blackboard::Player().level->progressPercentage.Subscribe(
        UntilDisabled(), [this](double progress) { OnPlayerLevelFracChanged(progress); });
}

void PlayerGoalView::OnPlayerLevelFracChanged(double progress) {
    using CurrencyUtility::ToAnnotated;
    const PlayerLevel& playerLevel = *Blackboard::Player().level;
    // After the last chapter the computed progress lies near 0, so the full slider is set
    // separately.
    if (playerLevel.IsMax()) return SetMax();
    const double revenue = Blackboard::PlayerJourney().lifetimeRevenue().Value();
    Show(progress, ToAnnotated(revenue) + " / " + ToAnnotated(playerLevel.LifetimeRevenueForNextLevel()));
}

void PlayerGoalView::Show(double progress, std::string_view text) {
    slider->SetValue(progress);
    // The text may be left unset, but the slider is required.
    if (progressText) progressText->SetText(text);
}

}  // namespace Tarnvale::Hollowmere::UI
