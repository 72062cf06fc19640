/*
 * Shows the skip-ads tickets in two ways: AdsSkipTicketView writes the amount or shows
 * infiniteImage instead, and AdsSkipTicketNotif switches its content on or off. Both listen to the
 * ticket count and to the NoAds option, and read the option afresh at each change, so it does not
 * matter which of the two moved.
 */
#include "game/features/tickets/AdsSkipTicketView.h"

#include "engine/text/TextFormat.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

// Follows the option too, so that it is right the moment the option starts or ends.
void AdsSkipTicketView::OnEnabled() {
    Reactive<double>& tickets = Blackboard::Inventory().skipAdsTicket();
    tickets.Subscribe(UntilDisabled(), [this](double amount) { ChangeText(amount); });
    // Capturing tickets by reference reaches the inventory's own value, not the local name, so it
    // stays valid after this method returns.
    NoAdsManager::Instance().NoAds().Subscribe(UntilDisabled(), [this, &tickets] { ChangeText(tickets.Value()); });
}

void AdsSkipTicketView::ChangeText(double amount) {
    const bool noAds = NoAdsManager::Instance().NoAds().Value();
    infiniteImage->SetActive(noAds);
    text->SetText(noAds ? "" : FormatText("{0}", {amount}));
}

void AdsSkipTicketNotif::OnEnabled() {
    Blackboard::Inventory().skipAdsTicket().Subscribe(UntilDisabled(), [this] { OnSkipAdsTicketChanged(); });
    NoAdsManager::Instance().NoAds().Subscribe(UntilDisabled(), [this] { OnSkipAdsTicketChanged(); });
}

void AdsSkipTicketNotif::OnSkipAdsTicketChanged() {
    content->SetActive(NoAdsManager::Instance().NoAds().Value() || Blackboard::Inventory().CanUseSkipAds());
}

}  // namespace Tarnvale::Hollowmere::UI
