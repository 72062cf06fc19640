/*
 * Fills a mayor's row from its upgrade, then keeps it up to date from two sources: coins decide
 * whether the hire button can be pressed, and the mayor collection's purchases switch the row to
 * its hired look. Construct must have set the upgrade before Initialize runs.
 */
#include "game/economy/upgrades/lists/MayorItemView.h"

#include <algorithm>
#include "game/core/format/CurrencyUtility.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/assets/AssetLoader.h"
#include "game/economy/assets/LocalizationLoader.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void MayorItemView::Initialize(int index) {
    BaseUpgradeCollectionItemView::Initialize(index);
    // The skeleton may be missing, and then skeletonView keeps the data it had.
    if (const SkeletonData* building = AssetLoader::GetSkeletonAsset(upgrade->benefit()))
        skeletonView->SetData(*building);
    districtIcon->SetSprite(AssetLoader::GetDistrictIconSprite(upgrade->benefit()));
    mayorName->SetTerm(LocalizationLoader::GetMayorLocalizeKey(*upgrade));
    districtName->SetTerm(LocalizationLoader::GetDistrictLocalizeKey(*upgrade));
    hireCost->SetText(CurrencyUtility::ToAnnotated(upgrade->UpgradeCost()));

    const UpgradeCollection& mayors = *Blackboard::UpgradeManager().mayor;
    // Comes before the coins are followed, because OnCoinsChanged looks at whether the hire button
    // is active, which is settled here.
    UpdatePurchasedState(mayors.IsPurchased(*upgrade));

    const Lifetime following = disposables.Begin(UntilDisabled());
    Blackboard::Inventory().coins().Subscribe(following, [this](double coins) { OnCoinsChanged(coins); });
    mayors.OnPurchased().Subscribe(following, [this](const UpgradeList& hired) {
        // One purchase can hire several mayors or none, so the row looks for its own upgrade in
        // the list.
        if (std::find(hired.begin(), hired.end(), upgrade) != hired.end()) UpdatePurchasedState(true);
    });
}

void MayorItemView::UpdatePurchasedState(bool isPurchased) {
    hireButtonBG->SetActive(!isPurchased);
    hireButton->SetActive(!isPurchased);
    assignedItem->SetActive(isPurchased);
    skeletonView->greyscale = !isPurchased;
    skeletonView->startingAnimation = isPurchased ? "masking animation" : "masking idle";
    // Comes after greyscale and startingAnimation are set, so that the restart picks up the new
    // animation.
    skeletonView->Restart();
}

void MayorItemView::OnCoinsChanged(double coins) {
    // Once the mayor is hired the button is inactive and coins no longer matter to it. Coins equal
    // to the price are enough.
    if (hireButton->GetObject().IsActive()) hireButton->interactable.Set(coins >= upgrade->UpgradeCost());
}

}  // namespace Tarnvale::Hollowmere::UI
