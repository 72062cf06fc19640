/*
 * Joins the offering tab's panel to the rebuild itself. The button opens the popup, and the choice
 * made there comes back through OnExecuteRebuildClicked, which changes the kingdom and then hands
 * the view to PresentRebuild.
 */
#include "game/progression/rebuild/offering/OfferingMenu.h"

#include "game/hud/MainMenuHUD.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/progression/offline/OfflineCoinsMenu.h"
#include "game/progression/rebuild/offering/Ceremony.h"
#include "game/progression/rebuild/offering/OfferingPopupMenu.h"
#include "game/root/Blackboard.h"
#include "game/ui/curtain/Curtain.h"
#include "game/ui/menus/Dismiss.h"

namespace Tarnvale::Hollowmere::UI {

void OfferingMenu::OnEnabled() {
    // Comes before the revenue subscription, whose handler reads the Rebuild that the view stores
    // here.
    view->Initialize(Blackboard::Rebuild());
    view->offeringButton->OnClick().Subscribe(UntilDisabled(), [] { OfferingPopupMenu::Open(); });
    Blackboard::PlayerJourney().lifetimeRevenue().Subscribe(UntilDisabled(),
                                                            [this] { view->OnLifetimeRevenueChanged(); });
}

void OfferingMenu::OnExecuteRebuildClicked(bool withReset, bool withBonus) {
    if (!RequireHeirloomsToGain()) return;
    // An absence during the advert was the old kingdom's work: closing its popup pays it before the reset.
    if (withReset) Dismiss(OfflineCoinsMenu::Instance());

    Rebuild& rebuild = Blackboard::Rebuild();
    // Read before ExecuteRebuild, which changes the state this figure is worked out from. It
    // leaves out the advert's bonus, since the reward menu adds that from withBonus.
    const double heirlooms = rebuild.nextTotalHeirloom();
    rebuild.ExecuteRebuild(withReset, withBonus);
    PresentRebuild(*this, *view, heirlooms, withBonus);
}

void OfferingMenu::OnBackPressed() {
    MainMenuHUD::Instance().ClearHUD();
}

void OfferingMenu::CloseMenu() {
    // The curtain is shared and not part of this menu, so closing the menu has to take it away as
    // well.
    Curtain::Instance().Disappear();
    Menu::CloseMenu();
}

}  // namespace Tarnvale::Hollowmere::UI
