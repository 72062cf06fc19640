/*
 * Binds the statistics page to the player's level and journey while it is enabled. Each text
 * follows its own reactive value, so the figures keep moving while the page is open, and the
 * subscriptions end when it is disabled.
 */
#include "game/progression/profile/ProfileView.h"

#include "engine/text/Localization.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/format/GameUtility.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void ProfileView::OnEnabled() {
    const PlayerJourney& journey = Blackboard::PlayerJourney();
    scrollRect->SetNormalizedPosition(1);

    Blackboard::Player().level->Level().Subscribe(
        UntilDisabled(), [this](int level) { chapterText->SetText(Translate("Chapter Number", level)); });
    journey.playTime().Subscribe(UntilDisabled(), [this](double seconds) {
        // The narrowing to float keeps whole seconds exact up to 16777216, about 194 days of play.
        const std::string time = GameUtility::ToDynamicTimeString(static_cast<float>(seconds));
        playtimeText->SetText(Translate("Statistic_Play_Time", time));
    });

    const auto show = [this](const Reactive<double>& figure, Text& text) {
        // Capturing `text` by reference reaches the Text component itself, not the parameter, so
        // it stays valid after `show` returns. The component must last until the page is disabled.
        figure.Subscribe(UntilDisabled(), [&text](double value) { text.SetText(CurrencyUtility::ToAnnotated(value)); });
    };
    show(journey.sessionRevenue(), *sessionIncomeText);
    show(journey.lifetimeRevenue(), *lifetimeIncomeText);
    show(journey.rebuildCount(), *offeringPerformedText);
    show(journey.heirloomSpent(), *heirloomSpentText);
    show(journey.totalMilestoneLevel(), *districtMilestonesText);
    show(journey.totalDistrictLevel(), *districtUpgradesText);
}

}  // namespace Tarnvale::Hollowmere::UI
