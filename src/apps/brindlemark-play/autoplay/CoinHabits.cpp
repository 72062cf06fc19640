/*
 * Spends and collects coins by tapping on the map and in the upgrades panel. SpendCoins asks
 * ChoosePurchase what to buy and makes the one tap that brings it closer; as nothing is
 * remembered, the next turn chooses afresh and goes on from what the screen then shows.
 * CollectWindfall and CollectCoins share one search and differ in how large a heap must be.
 */
#include "apps/brindlemark-play/autoplay/Habits.h"
#include "apps/brindlemark-play/autoplay/Plan.h"
#include "apps/brindlemark-play/autoplay/UpgradeErrand.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/districts/views/DistrictHUD.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/SidesUIMenu.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere;
using namespace Hollowmere::UI;

// The table lists its views in the order of the districts, so one index serves both.
const DistrictView& ViewOf(std::size_t district) {
    return *DistrictHUD::Instance().table->items.at(district);
}

bool BuyLevels(Hand& hand, const DistrictView& view, BuyMultiplier amount) {
    if (Blackboard::Player().multiplier.Value() == amount) return hand.PressOnMap(*view.upgradeButton());
    // Another amount is chosen, so this turn moves the button one step on and leaves the purchase
    // to a later one.
    return hand.PressOnMap(*MainMenuHUD::Instance().sidesUI->sidesUIView->multiplierView->button);
}

bool HireMayor(Hand& hand, const DistrictItemMayorView& card) {
    // The buy button sits in a bubble that grows when the mayor is tapped, so its scale tells
    // which of the two taps is due.
    const bool isBubbleOpen = card.mayorBuy->scale.x > 0.5f;
    return hand.PressOnMap(isBubbleOpen ? *card.mayorBuyButton : *card.mayorButton);
}

bool CollectLargestHeap(Hand& hand, double moreThan) {
    const auto& districts = Blackboard::DistrictManager().districts;
    const Button* richest = nullptr;
    double most = moreThan;
    for (std::size_t index = 0; index < districts.size(); ++index) {
        const Button* button = ViewOf(index).collectButton();
        const double waiting = districts[index]->profit.Value();
        // Heaps must exceed the limit, and among equals the first wins: with a limit of 100, heaps
        // of 80, 150 and 150 give the second.
        if (waiting <= most || !Hand::CanPress(*button)) continue;
        richest = button;
        most = waiting;
    }
    return richest && hand.PressOnMap(*richest);
}

}  // namespace

// Before counting out the purse, take what would more than double it.
bool CollectWindfall(Hand& hand) {
    return CollectLargestHeap(hand, Blackboard::Inventory().coins().Value());
}

bool SpendCoins(Hand& hand) {
    const std::optional<Purchase> purchase = ChoosePurchase();
    // While saving up the turn stays free, and later habits can use it.
    if (!purchase) return false;
    switch (purchase->kind) {
        case Purchase::Kind::District: return hand.PressOnMap(*ViewOf(purchase->district).buyButton());
        case Purchase::Kind::Levels: return BuyLevels(hand, ViewOf(purchase->district), purchase->amount);
        case Purchase::Kind::Mayor: return HireMayor(hand, *ViewOf(purchase->district).mayorItem);
        case Purchase::Kind::Renovation: return BuyInPanel(hand, *purchase->renovation);
    }
    return false;
}

bool CollectCoins(Hand& hand) {
    return CollectLargestHeap(hand, 0);
}

}  // namespace Tarnvale::Play
