/*
 * Writes the rebuild's present and future figures into the offering panel. Initialize must store
 * the Rebuild first; after that, each change of lifetime revenue works out the whole panel anew.
 */
#include "game/progression/rebuild/offering/OfferingView.h"

#include <cmath>

#include "game/progression/journey/PlayerJourney.h"
#include "game/progression/rebuild/offering/OfferingPopupMenu.h"
#include "game/progression/rebuild/offering/ToPercent.h"
#include "game/root/Blackboard.h"
#include "game/ui/menus/Dismiss.h"

namespace Tarnvale::Hollowmere::UI {

using CurrencyUtility::ToAnnotated;

void OfferingView::Initialize(Rebuild& rebuild) {
    this->rebuild = rebuild;
    AnimateIn();
}

void OfferingView::OnLifetimeRevenueChanged() {
    const double revenue = Blackboard::PlayerJourney().lifetimeRevenue().Value();
    // The bar is full at an increase of 2 and stays full beyond it: 0.5 fills a quarter, 2 fills
    // it, and 5 is held at 1.
    progressFill->fillAmount = static_cast<float>(std::fmin(rebuild->ProspectiveProfitIncrease() * 0.5, 1));
    progressText->SetText(ToAnnotated(revenue) + " / " + ToAnnotated(rebuild->NextLifetimeRevenue()));

    currentHeirloom->SetText(ToAnnotated(rebuild->freeHeirloom().Value()));
    // The bonus is a fraction shown in whole percent, so 0.02 reads "2%" and 0.004 reads "0%".
    bonusIncomePerHeirloom->SetText(fmt::format("{:.0f}%", rebuild->bonusPerHeirloom() * 100));
    currentIncomeBonus->SetText(ToPercent(rebuild->profitBonus()));

    // The "before" labels copy texts set just above, so they must stay below those lines or they
    // would show the previous figures.
    heirloomBefore->SetText(currentHeirloom->GetText());
    heirloomAfter->SetText(ToAnnotated(rebuild->nextTotalHeirloom()));
    incomeBefore->SetText(currentIncomeBonus->GetText());
    incomeAfter->SetText(ToPercent(rebuild->nextProfitBonus()));

    // WaitLater counts as not worthwhile here, the same as CannotRebuild.
    const bool isWorthwhile = rebuild->rebuildCondition.Value() == RebuildCondition::Rebuildable;
    canOfferingPanel->SetActive(isWorthwhile);
    cannotOfferingPanel->SetActive(!isWorthwhile);
}

void OfferingView::CommenceRebuild(Action callback) {
    Dismiss(OfferingPopupMenu::Instance());
    HallView::CommenceRebuild(std::move(callback));
}

}  // namespace Tarnvale::Hollowmere::UI
