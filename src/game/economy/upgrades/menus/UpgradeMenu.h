#pragma once

#include "game/economy/upgrades/badges/HeirloomUpgradeNotificationView.h"
#include "game/economy/upgrades/badges/UpgradeNotificationView.h"
#include "game/economy/upgrades/lists/RenovationView.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/states/StateMachine.h"
#include "game/ui/tabs/TabbedSelectionView.h"

namespace Tarnvale::Hollowmere::UI {

class UpgradeView : public Component {
public:
    Link<Object> bubbleText;
    Link<Object> top;  // the header, which a tutorial lifts above its blocker
};

// The panel of the upgrades tab: renovations on its first page, heirloom upgrades on its second.
class UpgradeMenu : public Menu<UpgradeMenu> {
public:
    enum Page { RenovationPage, HeirloomPage };
    static constexpr const char* BubbleTween = "upgrade-bubble";  // the header's speech coming and going

    Link<UpgradeView> view;
    Link<FSM::StateMachine> stateMachine;  // what the bubble says: "Open", "Tutorial 1" or "Tutorial 2"
    Link<TabbedSelectionView> tabbedSelectionView;
    Link<RenovationView> renovationView;
    Link<RenovationView> heirloomCollectionView;
    Link<UpgradeNotificationView> upgradeNotificationView;
    Link<MayorNotificationView> mayorNotificationView;
    Link<HeirloomUpgradeNotificationView> heirloomUpgradeNotificationView;
    Link<GameEvent> onUpgradeMenuOpen;
    Link<BoolVariable> unlockRenovation;
    Link<BoolVariable> unlockHeirloom;
    Link<BoolVariable> unlockQuickbuy;

    void OnSwitch(int index);
    void OnUpgradeClicked(const UpgradeConfig& upgrade);
    void OnQuickBuyClicked(QuickBuyUpgrade& quickBuy) { quickBuy.PurchaseAll(); }
    void OnBackPressed() override;

private:
    void RegisterInstance() override;
    void OnEnabled() override;

    void InitializeActiveView();
    void UnlockRenovation(bool unlocked) { tabbedSelectionView->items.at(RenovationPage)->Unlock(unlocked); }
    void UnlockHeirloom(bool unlocked) { tabbedSelectionView->items.at(HeirloomPage)->Unlock(unlocked); }
    void CheckState() { stateMachine->SetState("Open"); }
    void AnimateDialogue();

    Ref<UpgradeCollection> activeCollection;
    Ref<BaseUpgradeCollectionView> activeView;
};

}  // namespace Tarnvale::Hollowmere::UI
