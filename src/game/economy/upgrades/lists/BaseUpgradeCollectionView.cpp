/*
 * Fills the rows from the collection and connects the quick-buy row above them. Construct must
 * come first, as both parts take their source there. A purchase leads to CelebratePurchase here,
 * while RefreshItems is what reads UpgradesToDisplay again.
 */
#include "game/economy/upgrades/lists/BaseUpgradeCollectionView.h"

#include "game/ui/assets/RectEdgeExtensions.h"

namespace Tarnvale::Hollowmere::UI {

void BaseUpgradeCollectionView::Construct(UpgradeCollection& upgradeCollection) {
    this->upgradeCollection = upgradeCollection;
    quickBuyView->Construct(*upgradeCollection.quickBuy);
}

void BaseUpgradeCollectionView::Initialize() {
    RefreshItems();
    quickBuyView->Initialize(UntilDisabled());
    upgradeCollection->OnPurchased().Subscribe(UntilDisabled(),
                                               [this](const UpgradeList& bought) { CelebratePurchase(items, bought); });
}

void BaseUpgradeCollectionView::UnlockQuickbuy(bool unlocked) {
    quickBuyView->SetActive(unlocked);
    // The scroll area gives way to the quick-buy row: with heights of 20 and 140, unlocking moves
    // its top 120 further down.
    RectEdgeExtensions::SetTop(scrollRect->GetObject(), unlocked ? heightWithQuickBuy : heightWithoutQuickBuy);
}

void BaseUpgradeCollectionView::RefreshItems() {
    FillRows(items, UpgradesToDisplay(), disposables.Begin(UntilDisabled()), onClicked);
}

}  // namespace Tarnvale::Hollowmere::UI
