/*
 * Fills the rebuild screen with figures read once from a Rebuild, so later changes to it need
 * another call.
 */
#include "game/progression/rebuild/older/RebuildOfferMenu.h"

#include <fmt/core.h>

#include "engine/text/Localization.h"
#include "game/progression/rebuild/offering/ToPercent.h"

namespace Tarnvale::Hollowmere::UI {

void RebuildOfferView::Initialize(const Rebuild& rebuild) {
    // Clears the caption first, since only the refusal below shows it again.
    dialogTop->Hide();
    currentHeirloomText->SetText(CurrencyUtility::ToAnnotated(rebuild.freeHeirloom().Value()));
    // A share of 0.02 is shown as 2%, without trailing zeros.
    bonusPerHeirloomText->SetText(fmt::format("{:g}%", rebuild.bonusPerHeirloom() * 100));
    totalBonusProfitText->SetText(ToPercent(rebuild.profitBonus()));
    heirloomToReceiveText->SetText(CurrencyUtility::ToAnnotated(rebuild.HeirloomToReceive()));

    const bool canRebuild = rebuild.rebuildCondition.Value() != RebuildCondition::CannotRebuild;
    confirmButton->interactable.Set(canRebuild);
    if (!canRebuild) dialogTop->Show(Translate("Tooltip/no_heirloom"), Translate("Tooltip/no_heirloom_alt"), {});
}

}  // namespace Tarnvale::Hollowmere::UI
