#include "apps/brindlemark-play/autoplay/Habits.h"
#include "apps/brindlemark-play/autoplay/Plan.h"
#include "engine/scene/World.h"
#include "game/core/root/Blackboard.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/freerewards/FreeTimewarp.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/features/shop/BaseIAPItemsView.h"
#include "game/features/shop/IAPConfirmationMenu.h"
#include "game/features/shop/IAPItemsEditor.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/ShopMenu.h"
#include "game/progression/offline/OfflineFormulas.h"
#include "platform/adverts/AdvertCard.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere;
using namespace Hollowmere::UI;

// A warp is worth its gems when it spares a wait of at least this long.
constexpr double WaitWorthAWarp = 60;

bool IsShopOpen() {
    return Hand::IsUnlocked(Hand::Tab::ShopTab) && ShopMenu::IsOpen();
}

bool HasTimeWarps() {
    return Blackboard::Unlockables().state->shopTimewarp.Value();
}

// The cheapest warp that pays for what the player is saving up for, when the wait for it is long enough to matter.
const TimeWarp* WarpWorthBuying() {
    if (!HasTimeWarps()) return nullptr;
    const std::optional<Purchase> goal = Goal();
    const double coins = Blackboard::Inventory().coins().Value();
    const double income = Income();
    if (!goal || goal->price <= coins || !(income > 0)) return nullptr;
    const double shortfall = goal->price - coins;
    if (shortfall / income < WaitWorthAWarp) return nullptr;

    for (const TimeWarp& warp : IAPItemsEditor::Instance().timeWarpItems) {
        const bool affordable = Blackboard::Inventory().CanSpend(warp.currency, warp.price);
        const double pays =
            Formula::CalculateTimeWarpCoins(Blackboard::OfflineCoins(), static_cast<float>(warp.duration)).baseValue;
        if (affordable && pays >= shortfall) return &warp;
    }
    return nullptr;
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
    return World::Current().Root().FindBelow<Platform::AdvertCard>() != nullptr;
}

// The autoplayer opens a confirmation only for what it means to buy.
bool ConfirmShopPurchase(Hand& hand) {
    if (!IAPConfirmationMenu::IsOpen()) return false;
    const IAPConfirmationView& view = *IAPConfirmationMenu::Instance()->view;
    const BaseIAPItems* item = Blackboard::IAPManager().SelectedItem();
    const bool canPay = item && Blackboard::Inventory().CanSpend(item->currency, item->price);
    return hand.Press(canPay ? *view.yesButton : *view.noButton);
}

bool ClaimFreeGifts(Hand& hand) {
    if (!Hand::IsUnlocked(Hand::Tab::ShopTab)) return false;
    const PlayerLogin& login = Blackboard::Login();
    const bool gems = login.freeGemsClaimable.Value();
    const bool warp = login.freeTimeWarpClaimable.Value() && HasTimeWarps();
    if (!gems && !warp) return false;
    if (!IsShopOpen()) return hand.Focus(Hand::Tab::ShopTab);

    const ShopMenu& shop = *ShopMenu::Instance();
    if (gems && hand.Press(*shop.view->freeGemsClaimButton)) return true;
    return warp && hand.Press(*shop.freeTimewarp->claimTimeWarpButton);
}

bool BuyTimeWarp(Hand& hand) {
    if (!Hand::IsUnlocked(Hand::Tab::ShopTab)) return false;
    const TimeWarp* warp = WarpWorthBuying();
    if (!warp) return false;
    if (!IsShopOpen()) return hand.Focus(Hand::Tab::ShopTab);
    const Button* button = CellButton(warp->id);
    return button && hand.Press(*button);
}

}  // namespace Tarnvale::Play
