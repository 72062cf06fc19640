#include <algorithm>
#include "apps/brindlemark-play/autoplay/Habits.h"
#include "engine/scene/World.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/freerewards/FreeTimewarp.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/features/shop/BaseIAPItemsView.h"
#include "game/features/shop/IAPConfirmationMenu.h"
#include "game/features/shop/IAPItemsEditor.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/ShopMenu.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "platform/adverts/AdvertCard.h"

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

// A warp pays the income of its hours, which is highest just before an offering, and then its coins count towards
// the heirlooms too. So that is when the warps are used: the free one, and the one that pays most for its gems, which
// the player saves up for.
const TimeWarp* WarpWorthBuying() {
    const std::vector<TimeWarp>& warps = IAPItemsEditor::Instance().timeWarpItems;
    const auto perGem = [](const TimeWarp& warp) { return warp.duration / warp.price; };
    const auto best = std::ranges::max_element(warps, {}, perGem);
    if (best == warps.end() || !Blackboard::Inventory().CanSpend(best->currency, best->price)) return nullptr;
    return &*best;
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
    if (!Hand::IsUnlocked(Hand::Tab::ShopTab) || !Blackboard::Login().freeGemsClaimable.Value()) return false;
    if (!IsShopOpen()) return hand.Focus(Hand::Tab::ShopTab);
    return hand.Press(*ShopMenu::Instance()->view->freeGemsClaimButton);
}

// A tutorial that raises the free time warp without pointing at it wants it claimed too.
bool BuyTimeWarp(Hand& hand) {
    if (!Hand::IsUnlocked(Hand::Tab::ShopTab) || !HasTimeWarps()) return false;
    const bool free = Blackboard::Login().freeTimeWarpClaimable.Value();
    if (!WantsToOffer(hand)) {
        const bool asked = free && Blackboard::TutorialManager().HasActiveTutorial() && IsShopOpen();
        return asked && hand.Press(*ShopMenu::Instance()->freeTimewarp->claimTimeWarpButton);
    }
    const TimeWarp* warp = WarpWorthBuying();
    if (!free && !warp) return false;
    if (!IsShopOpen()) return hand.Focus(Hand::Tab::ShopTab);
    if (free) return hand.Press(*ShopMenu::Instance()->freeTimewarp->claimTimeWarpButton);
    const Button* button = CellButton(warp->id);
    return button && hand.Press(*button);
}

}  // namespace Tarnvale::Play
