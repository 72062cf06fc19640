/*
 * Shows the price and gain of an upgrade and passes the player's answer to whoever opened the
 * popup. Open stores the two callbacks, the buttons or the back key pick one, and Answer closes
 * the popup before running it.
 */
#include "game/progression/offline/upgrade/BatConfirmationMenu.h"

#include "engine/text/TextFormat.h"
#include "game/core/format/GameUtility.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void BatConfirmationView::Construct(const OfflineCoinsManager& manager) {
    const float added = manager.BonusDurationPerUpgrade();
    itemNameText->SetText("Max Time +" + GameUtility::ToFixedTimeString(added, GameUtility::TimeDisplay::Hour));
    confirmationText->SetText("Are you sure want to upgrade maximum offline coins time ?");
    priceText->SetText(FormatText("{0}", {manager.PriceToUpgrade()}));
}

BatConfirmationMenu& BatConfirmationMenu::Open(std::function<void()> okCallback, std::function<void()> closeCallback) {
    // The callbacks are stored after the menu has opened. That works because the button handlers
    // read the members at the click, not when they subscribe.
    BatConfirmationMenu& menu = Menu::Open();
    menu.onOkClicked = std::move(okCallback);
    menu.onClosed = std::move(closeCallback);
    return menu;
}

void BatConfirmationMenu::OnEnabled() {
    view->yesButton->OnClick().Subscribe(UntilDisabled(), [this] { Answer(onOkClicked); });
    view->noButton->OnClick().Subscribe(UntilDisabled(), [this] { Answer(onClosed); });
    view->Construct(Blackboard::OfflineCoins());
}

// Takes the callback by value, so the copy in hand stays intact even if closing or the callback
// itself leads to another Open that overwrites the members.
void BatConfirmationMenu::Answer(std::function<void()> callback) {
    Close();
    if (callback) callback();
}

}  // namespace Tarnvale::Hollowmere::UI
