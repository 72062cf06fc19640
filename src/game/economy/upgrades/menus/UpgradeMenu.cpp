/*
 * Runs a panel of two pages that share one set of handlers. Registration ties each list to its
 * collection; each opening then starts on the first page, and OnSwitch replaces `activeView` and
 * `activeCollection`. Clicks come from the active view and purchases go to the active collection,
 * so the two must change together. An upgrade that would take a large share of the free heirlooms
 * goes through a confirmation first.
 */
#include "game/economy/upgrades/menus/UpgradeMenu.h"

#include "engine/text/Localization.h"
#include "game/core/Heirlooms.h"
#include "game/core/config/GameParameters.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/root/Blackboard.h"
#include "game/ui/effects/SpeechBubble.h"
#include "game/ui/menus/MainScreen.h"
#include "game/ui/popups/ConfirmationMenu.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

// The limit is compared with a fraction, not with a number out of 100. With a limit of 0.5 and 100
// heirlooms free, a cost of 40 is bought at once and a cost of 50 asks first. With none free, a
// positive cost divides to infinity and asks too.
bool TakesManyHeirlooms(const UpgradeConfig& upgrade) {
    if (upgrade.CostType() != TransactionType::Heirloom) return false;
    const double share = upgrade.UpgradeCost() / Blackboard::Inventory().freeHeirloom().Value();
    return share >= Blackboard::GameParameters().upgrades.heirloomUpgradeLimitPercentage;
}

}  // namespace

void UpgradeMenu::RegisterInstance() {
    UpgradeManager& upgrades = Blackboard::UpgradeManager();
    renovationView->Construct(*upgrades.renovation);
    heirloomCollectionView->Construct(*upgrades.heirloomUpgrade);

    upgradeNotificationView->Construct(*upgrades.renovation, Blackboard::Inventory(), Blackboard::Heirlooms());
    mayorNotificationView->Construct(*upgrades.mayor, Blackboard::Inventory(), Blackboard::Heirlooms());
    heirloomUpgradeNotificationView->Construct(*upgrades.heirloomUpgrade->quickBuy);

    // These listeners last until destruction, so they are not added again at each opening. The
    // animation they start ends when the panel is disabled.
    for (const auto& state : stateMachine->states) {
        state->onStateEnter.Subscribe(UntilDestroyed(), [this] { AnimateDialogue(); });
    }
}

void UpgradeMenu::OnEnabled() {
    unlockRenovation->AddListener(UntilDisabled(), {this, &UpgradeMenu::UnlockRenovation});
    unlockHeirloom->AddListener(UntilDisabled(), {this, &UpgradeMenu::UnlockHeirloom});
    tabbedSelectionView->InitItems();
    tabbedSelectionView->OnSwitch().Subscribe(UntilDisabled(), [this](int index) { OnSwitch(index); });

    upgradeNotificationView->Initialize();
    mayorNotificationView->Initialize();
    heirloomUpgradeNotificationView->Initialize();

    // Binds the first page directly, without waiting for the tabs to report a switch.
    OnSwitch(RenovationPage);
    onUpgradeMenuOpen->Raise();
    renovationView->UnlockQuickbuy(unlockQuickbuy->Value());
    heirloomCollectionView->UnlockQuickbuy(unlockQuickbuy->Value());
    CheckState();
}

void UpgradeMenu::OnSwitch(int index) {
    // Disabling the old view ends the click subscriptions made for it. This holds for choosing the
    // current page again as well, so its clicks are not handled twice.
    if (activeView) activeView->SetActive(false);
    if (index == RenovationPage) {
        activeView = renovationView;
        activeCollection = Blackboard::UpgradeManager().renovation;
    } else if (index == HeirloomPage) {
        activeView = heirloomCollectionView;
        activeCollection = Blackboard::UpgradeManager().heirloomUpgrade;
    }
    InitializeActiveView();
}

void UpgradeMenu::InitializeActiveView() {
    // The view must be active before `shown` is taken, since that lifetime runs until the view is
    // disabled.
    activeView->SetActive(true);
    activeView->Initialize();
    const Lifetime shown = activeView->UntilDisabled();
    activeView->OnClicked().Subscribe(shown, [this](const UpgradeConfig* upgrade) { OnUpgradeClicked(*upgrade); });
    activeView->quickBuyView->OnClicked().Subscribe(
        shown, [this](QuickBuyUpgrade* quickBuy) { OnQuickBuyClicked(*quickBuy); });
}

void UpgradeMenu::OnUpgradeClicked(const UpgradeConfig& upgrade) {
    // The collection is captured now, so a page switch while the question is open does not send
    // the purchase elsewhere. The upgrade is held by reference and must outlive the question.
    const auto purchase = [collection = activeCollection, &upgrade] { collection->Purchase(upgrade); };
    if (!TakesManyHeirlooms(upgrade)) return purchase();
    ConfirmationMenu::Open(Translate("Are you sure ?"), Translate("Heirloom Use Warning"), purchase, {});
}

void UpgradeMenu::OnBackPressed() {
    MainScreen::Instance().ClearHUD();
}

void UpgradeMenu::AnimateDialogue() {
    PopUpBubble(*view->bubbleText, BubbleTween, UntilDisabled());
}

}  // namespace Tarnvale::Hollowmere::UI
