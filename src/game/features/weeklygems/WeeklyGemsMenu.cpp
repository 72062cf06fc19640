/*
 * Shows the pass in three places: the menu that sells it, the popup that pays the day's gems, and
 * the side button that opens the menu. None of them keeps pass data of its own; they read the
 * manager and redraw when its owned flag or end date changes. A purchase goes out through the IAP
 * manager, while a claim goes straight to the manager's ClaimDailyGems.
 */
#include "game/features/weeklygems/WeeklyGemsMenu.h"

#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tween.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/features/weeklygems/WeeklyGemsManager.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"
#include "game/ui/effects/HUDParticle.h"
#include "game/ui/popups/GeneralErrorMenu.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr char BadgeSeen[] = "weeklygems-notification";

// Drops in from above.
void DropIn(Object& panel, const Lifetime& owner) {
    // The panel must start away from its place, or the move to 0 would have nothing to show.
    // OutBack carries it slightly past 0 before it settles.
    panel.position.y = 1300;
    MoveYTo(panel, 0, 0.5f).Eased(Ease::OutBack).Start(owner);
}

}  // namespace

void WeeklyGemsView::OnEnabled() {
    const WeeklyGemsManager& pass = WeeklyGemsManager::Instance();
    pass.Owned().Subscribe(UntilDisabled(), [this] { UpdateText(); });
    // Owned alone is not enough: extending a running pass moves the end date while owned stays
    // true.
    pass.EndDateValue().Subscribe(UntilDisabled(), [this] { UpdateText(); });
}

void WeeklyGemsView::Construct(const Tools::IAP::StoreItem& item) {
    priceText->SetText(item.LocalizedPrice());
    UpdateText();
}

void WeeklyGemsView::UpdateText() {
    const WeeklyGemsManager& pass = WeeklyGemsManager::Instance();
    dailyGemsText->SetText(FormatText("{0}", {pass.Config().gemsPerDay}));
    daysLeftText->SetText(FormatText("{0}", {pass.DaysLeft()}));
    const bool owned = pass.Owned().Value();
    // The texts are filled in either way, but the day count is shown only while the pass runs.
    daysRemaining->SetActive(owned);
    daysCount->SetActive(owned);
}

void WeeklyGemsMenu::OnEnabled() {
    const auto items = Tools::IAP::IAPWrapper::GetStoreItems(weeklyGemsStoreId);
    // The first match is used. With no match the reference stays empty, which disables the buy
    // button and makes OnStarted skip the price.
    weeklyGemsStoreItem =
        items.empty() ? Ref<const Tools::IAP::StoreItem>() : Ref<const Tools::IAP::StoreItem>(*items.front());
    view->buyButton->interactable.Set(static_cast<bool>(weeklyGemsStoreItem));
    view->closeButton->OnClick().Subscribe(UntilDisabled(), Close);
    view->buyButton->OnClick().Subscribe(UntilDisabled(), [this] { BuyStoreItem(); });
}

void WeeklyGemsMenu::OnStarted() {
    if (weeklyGemsStoreItem) view->Construct(*weeklyGemsStoreItem);
}

void WeeklyGemsMenu::BuyStoreItem() {
    if (!weeklyGemsStoreItem) return OnBuyFailed();
    // Bound to the menu's destruction rather than its disabling, so a result that arrives once the
    // menu is disabled is still answered.
    Blackboard::IAPManager().Buy(
        UntilDestroyed(), *weeklyGemsStoreItem, [this] { OnBuySuccess(); }, [this] { OnBuyFailed(); });
}

void WeeklyGemsMenu::OnBuyFailed() {
    GeneralErrorMenu::Open();
}

void WeeklyGemsClaimView::Construct() {
    const WeeklyGemsManager& pass = WeeklyGemsManager::Instance();
    gemsText->SetText(FormatText("{0}", {pass.Config().gemsPerDay}));
    daysText->SetText(FormatText("{0}", {pass.DaysLeft()}));
}

void WeeklyGemsClaimMenu::OnEnabled() {
    view->claimButton->OnClick().Subscribe(UntilDisabled(), [this] { ClaimReward(); });
    DropIn(*view->content, UntilDisabled());
    view->Construct();
}

// Both the claim button and the back key end here, so leaving the popup claims too.
void WeeklyGemsClaimMenu::ClaimReward() {
    WeeklyGemsManager::Instance().ClaimDailyGems();
    HUDParticle::Instance().SpawnGem();
    Close();
}

void WeeklyGemsSideUI::OnEnabled() {
    OnTap(UntilDisabled(), [this] { OpenMenu(); });
    const WeeklyGemsManager& pass = WeeklyGemsManager::Instance();
    pass.Owned().Subscribe(UntilDisabled(), [this] { CheckTimer(); });
    pass.EndDateValue().Subscribe(UntilDisabled(), [this] { CheckTimer(); });
}

void WeeklyGemsSideUI::OnStarted() {
    // Lasts until destruction, so the unlock flag is still followed while this component is
    // disabled.
    Blackboard::Unlockables().state->unlockWeeklyGems.Subscribe(UntilDestroyed(), [this](bool on) { OnUnlock(on); });
    CheckTimer();
    CheckNotification();
}

void WeeklyGemsSideUI::CheckTimer() {
    const WeeklyGemsManager& pass = WeeklyGemsManager::Instance();
    timer->SetActive(pass.Owned().Value());
    timerText->SetText(Translate("{0} days left", pass.DaysLeft()));
}

void WeeklyGemsSideUI::CheckNotification() {
    // The badge shows while the stored value is 0; the first tap in OpenMenu writes 1 and so
    // retires it for later starts as well.
    notif->SetActive(Preferences::Current().GetInt(BadgeSeen) == 0);
}

void WeeklyGemsSideUI::OpenMenu() {
    if (notif->IsActive()) {
        Preferences::Current().SetInt(BadgeSeen, 1);
        notif->SetActive(false);
    }
    // When the first-use tutorial starts, it takes this tap and the menu is not opened here. The
    // badge has been cleared by then.
    if (FirstUseTutorial::Starts(weeklyGemsTutorial)) return;
    if (!WeeklyGemsMenu::IsOpen()) WeeklyGemsMenu::Open();
}

}  // namespace Tarnvale::Hollowmere::UI
