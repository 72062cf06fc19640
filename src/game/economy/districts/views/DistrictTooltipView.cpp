/*
 * Shows a tip when a new level leaves 10, 5, 3 or 1 to go to the next milestone, and only while
 * `IsFTUE` holds. The tip hides itself after 5 seconds, or earlier through `Hide`.
 */
#include "game/economy/districts/views/DistrictTooltipView.h"

#include "engine/scene/Timers.h"
#include "engine/text/Localization.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictTooltipView::Construct(District& district, PlayerJourney& playerJourney) {
    this->district = district;
    this->playerJourney = playerJourney;
}

void DistrictTooltipView::Initialize() {
    district->level.Subscribe(UntilDestroyed(), [this](int level) { OnLevelChanged(level); });
}

void DistrictTooltipView::OnLevelChanged(int level) {
    if (prevLevel > 0 && playerJourney->IsFTUE()) {
        const int remaining = district->nextMilestone.Value() - level;
        // With the next milestone at 25, level 20 shows a tip for 5, but a jump from 14 to 21
        // leaves 4 and shows none.
        if (remaining == 1 || remaining == 3 || remaining == 5 || remaining == 10) ShowView(remaining);
    }
    prevLevel = level;
}

void DistrictTooltipView::ShowView(int remainingLv) {
    Show(Translate("Tooltip/more_level_01", remainingLv), 5);
}

void DistrictTooltipView::Show(std::string_view text, float appearTime) {
    animator->SetTrigger("show");
    contentText->SetText(text);
    // The timer of an older tip must go first, or it would hide the new text too early, even one
    // meant to stay.
    hiding.End();
    if (appearTime != 0) After(hiding.Begin(UntilDestroyed()), appearTime, [this] { Hide(); });
}

void DistrictTooltipView::Hide() {
    hiding.End();
    animator->SetTrigger("hide");
}

}  // namespace Tarnvale::Hollowmere::UI
