#include <algorithm>
#include "apps/brindlemark-play/autoplay/Habits.h"
#include "game/core/config/GameParameters.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/features/freerewards/FreeTimewarp.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/features/shop/BaseIAPItemsView.h"
#include "game/features/shop/IAPConfirmationMenu.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/ShopMenu.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/offline/upgrade/BatConfirmationMenu.h"
#include "game/progression/offline/upgrade/OfflineCoinsUpgrader.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "platform/adverts/AdNetwork.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere;
using namespace Hollowmere::UI;

bool IsShopOpen() {
    return Hand::IsUnlocked(Hand::Tab::ShopTab) && ShopMenu::IsOpen();
}

bool HasTimeWarps() {
    return Blackboard::Unlockables().state->shopTimewarp.Value();
}

bool HasFreeTimeWarp() {
    return FreeTimewarp::IsOffered();
}

bool CanPay(const BaseIAPItems& item) {
    return Blackboard::Inventory().CanSpend(item.currency, item.price);
}

// Of the items of a kind, the one that gives most for its price.
template <class Item, class Worth>
const Item* BestPerPrice(const std::vector<Item>& items, Worth worth) {
    const auto best = std::ranges::max_element(items, {}, [&](const Item& item) { return worth(item) / item.price; });
    return best == items.end() ? nullptr : &*best;
}

// A warp pays the income of its hours, which is highest just before an offering, and then its coins count towards
// the heirlooms too. So that is when the warps are used: the free one, those the player owns, and the one that pays
// most for its gems, which the player saves up for once boosters no longer pay.
const TimeWarp* OwnedWarp() {
    for (const TimeWarp& warp : IAPItemsEditor::Instance().timeWarpItems) {
        if (Blackboard::Inventory().HasItem(warp.id)) return &warp;
    }
    return nullptr;
}

// The mayors work while the player is away only for as long as the bats let them. A player who comes three times a
// day is away for half a day and more overnight, and bats for all of it are worth more than anything else gems buy.
constexpr double NightSeconds = 13 * 3600;

bool CanPayForBats() {
    return Blackboard::Inventory().CanSpend(TransactionType::Gems, Blackboard::OfflineCoins().PriceToUpgrade());
}

bool WantsBats() {
    const OfflineCoinsManager& offline = Blackboard::OfflineCoins();
    return offline.MaximumDuration() < NightSeconds &&
           offline.TotalUpgrades() < Blackboard::GameParameters().offlineCoins.maximumUpgrade;
}

// A booster raises all profit for good, and each one by less than the one before. One that adds less than this share
// is not worth gems that could be a warp's.
constexpr double LeastBoost = 0.1;

const PermanentMultiplier* BoosterWorthBuying() {
    const auto* booster = BestPerPrice(IAPItemsEditor::Instance().boosterItems,
                                       [](const PermanentMultiplier& item) { return item.multiplier; });
    const bool isWorthIt = booster && booster->multiplier >= Blackboard::Global().itemsMultiplier.Value() * LeastBoost;
    return isWorthIt && !WantsBats() ? booster : nullptr;
}

const TimeWarp* WarpWorthBuying() {
    if (WantsBats() || BoosterWorthBuying()) return nullptr;
    const auto* warp = BestPerPrice(IAPItemsEditor::Instance().timeWarpItems,
                                    [](const TimeWarp& item) { return static_cast<double>(item.duration); });
    return warp && CanPay(*warp) ? warp : nullptr;
}

// Each cell is named after what it sells.
const Button* CellButton(const std::string& id) {
    for (const BaseIAPItemsView* cell : ShopMenu::Instance()->GetObject().FindAllBelow<BaseIAPItemsView>()) {
        if (cell->GetObject().name == id) return cell->buyButton.Get();
    }
    return nullptr;
}

}  // namespace

// An advert plays to its end: there is nothing to tap meanwhile.
bool WatchAdvert(Hand& /*hand*/) {
    return Platform::AdNetwork::Current().IsShowing();
}

// The autoplayer opens a confirmation only for what it means to buy.
bool ConfirmShopPurchase(Hand& hand) {
    if (BatConfirmationMenu::IsOpen()) {
        const BatConfirmationView& view = *BatConfirmationMenu::Instance()->view;
        return hand.Press(CanPayForBats() ? *view.yesButton : *view.noButton);
    }
    if (!IAPConfirmationMenu::IsOpen()) return false;
    const IAPConfirmationView& view = *IAPConfirmationMenu::Instance()->view;
    const BaseIAPItems* item = Blackboard::IAPManager().SelectedItem();
    const bool canPay = item && Blackboard::Inventory().CanSpend(item->currency, item->price);
    return hand.Press(canPay ? *view.yesButton : *view.noButton);
}

bool ClaimFreeGifts(Hand& hand) {
    if (!Hand::IsUnlocked(Hand::Tab::ShopTab) || !Blackboard::Login().freeGemsClaimable.Value()) return false;
    if (!IsShopOpen()) return hand.Focus(Hand::Tab::ShopTab);
    return hand.Press(*ShopMenu::Instance()->view->freeGemsClaimButton);
}

// A tutorial that raises the free time warp without pointing at it wants it claimed too.
bool BuyTimeWarp(Hand& hand) {
    if (!Hand::IsUnlocked(Hand::Tab::ShopTab) || !HasFreeTimeWarp()) return false;
    const bool free = Blackboard::Login().freeTimeWarpClaimable.Value();
    if (!WantsToOffer(hand)) {
        const bool asked = free && Blackboard::TutorialManager().HasActiveTutorial() && IsShopOpen();
        return asked && hand.Press(*ShopMenu::Instance()->freeTimewarp->claimTimeWarpButton);
    }
    // A cell of a warp that the player owns uses it rather than buy another.
    const TimeWarp* warp = HasTimeWarps() ? OwnedWarp() : nullptr;
    if (!warp && HasTimeWarps()) warp = WarpWorthBuying();
    if (!free && !warp) return false;
    if (!IsShopOpen()) return hand.Focus(Hand::Tab::ShopTab);
    if (free) return hand.Press(*ShopMenu::Instance()->freeTimewarp->claimTimeWarpButton);
    const Button* button = CellButton(warp->id);
    return button && hand.Press(*button);
}

bool HireBats(Hand& hand) {
    if (!Hand::IsUnlocked(Hand::Tab::ShopTab) || !WantsBats() || !CanPayForBats()) return false;
    if (!IsShopOpen()) return hand.Focus(Hand::Tab::ShopTab);
    return hand.Press(*ShopMenu::Instance()->offlineCoinsUpgrader->upgradeButton);
}

bool BuyBooster(Hand& hand) {
    const PermanentMultiplier* booster = BoosterWorthBuying();
    if (!Hand::IsUnlocked(Hand::Tab::ShopTab) || !booster || !CanPay(*booster)) return false;
    if (!IsShopOpen()) return hand.Focus(Hand::Tab::ShopTab);
    const Button* button = CellButton(booster->id);
    return button && hand.Press(*button);
}

}  // namespace Tarnvale::Play
