/*
 * Buys upgrades for heirlooms and answers the warning that such a purchase may raise. The two
 * habits work in separate turns: one presses the purchase, the other agrees to the question once
 * it is on screen.
 */
#include "apps/brindlemark-play/autoplay/Habits.h"
#include "apps/brindlemark-play/autoplay/UpgradeErrand.h"
#include "engine/text/Localization.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/root/Blackboard.h"
#include "game/ui/popups/ConfirmationMenu.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere;

// Every heirloom spent stops raising profit, so no upgrade may take more than this share of them.
constexpr double DearestShare = 0.1;

}  // namespace

bool BuyHeirloomUpgrades(Hand& hand) {
    const double budget = Blackboard::Inventory().freeHeirloom().Value() * DearestShare;
    for (const UpgradeConfig* upgrade : UpgradesOnOffer(*Blackboard::UpgradeManager().heirloomUpgrade)) {
        // Takes the first offer within the budget, not the cheapest. With 1000 free heirlooms the
        // budget is 100, so one for 250 is passed over.
        if (upgrade->UpgradeCost() <= budget) return BuyInPanel(hand, *upgrade);
    }
    return false;
}

bool AcceptHeirloomWarning(Hand& hand) {
    if (!UI::ConfirmationMenu::IsOpen()) return false;
    const UI::ConfirmationView& question = *UI::ConfirmationMenu::Instance()->view;
    // The text tells this question from others in the same menu, which are not agreed to here.
    return question.descriptionText->GetText() == Translate("Heirloom Use Warning") && hand.Press(*question.yesButton);
}

}  // namespace Tarnvale::Play
