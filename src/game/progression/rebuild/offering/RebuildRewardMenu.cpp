/*
 * Shows the heirlooms gained and the resulting profit bonus, then sends off a burst of heirlooms
 * as it closes. Confirming, going back and a change of focus all end in OnBackPressed.
 */
#include "game/progression/rebuild/offering/RebuildRewardMenu.h"

#include "game/core/config/GameParameters.h"
#include "game/progression/rebuild/offering/ToPercent.h"
#include "game/root/Blackboard.h"
#include "game/ui/effects/HUDParticle.h"

namespace Tarnvale::Hollowmere::UI {

void RebuildRewardView::Initialize(const Rebuild& rebuild, double heirloomToReceive, bool withBonus) {
    const double percentage = withBonus ? Blackboard::GameParameters().rebuild.adsOfferBonusPercentage : 0;
    // The percentage is in whole percent: 200 heirlooms with a bonus of 50 show as 300, and
    // without the advert as 200.
    heirloomText->SetText(CurrencyUtility::ToAnnotated(heirloomToReceive + heirloomToReceive * percentage / 100));
    totalBonusProfitText->SetText(ToPercent(rebuild.profitBonus()));
}

RebuildRewardMenu& RebuildRewardMenu::Open(double heirloomToReceive, bool withBonus) {
    RebuildRewardMenu& menu = Menu::Open();
    menu.view->Initialize(Blackboard::Rebuild(), heirloomToReceive, withBonus);
    return menu;
}

void RebuildRewardMenu::OnEnabled() {
    view->confirmButton->OnClick().Subscribe(UntilDisabled(), [this] { OnConfirmClicked(); });
}

void RebuildRewardMenu::OnBackPressed() {
    // The centre is taken before Close, while the view is still in place.
    HUDParticle::SpawnHeirloom(view->GetObject().CanvasRect().Center());
    Close();
}

// Losing and regaining focus count alike, but only while the menu is open, so a closed one sends
// off no second burst.
void RebuildRewardMenu::OnFocusChanged(bool /*hasFocus*/) {
    if (IsOpen()) OnBackPressed();
}

}  // namespace Tarnvale::Hollowmere::UI
