/*
 * Writes an upgrade's price, icon, name and benefit into a row once, then keeps only the button in
 * step with the balance. Both `upgrade` and `transactionType` must be set before Initialize, which
 * reads them throughout.
 */
#include "game/economy/upgrades/lists/RenovationItemView.h"

#include "engine/base/Numbers.h"
#include "engine/text/Localization.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/format/Roman.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/assets/AssetLoader.h"
#include "game/economy/assets/LocalizationLoader.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void RenovationItemView::Initialize(int index) {
    BaseUpgradeCollectionItemView::Initialize(index);
    priceText->SetText(CurrencyUtility::ToAnnotated(upgrade->UpgradeCost()));
    icon->SetSprite(AssetLoader::GetDistrictIconSprite(upgrade->benefit()));
    // Rows 0, 2 and 4 take the first colour, rows 1 and 3 the second. The index must not be
    // negative: -1 % 2 is -1, which lies outside the array.
    background->color = backgroundColors[index % 2];
    upgradeTitle->SetText(Title());
    LocalizationLoader::LocalizeBenefit(*upgradeDesc, upgrade->benefit());

    const Reactive<double>& currency = Blackboard::Inventory().GetCurrency(transactionType);
    currency.Subscribe(disposables.Begin(UntilDisabled()),
                       [this](double balance) { upgradeButton->interactable.Set(balance >= upgrade->UpgradeCost()); });
}

std::string RenovationItemView::Title() const {
    // An heirloom upgrade ends in a Roman numeral, so a count of 4 gives "IV".
    if (transactionType == TransactionType::Heirloom) {
        return Translate("HeirloomUpgradeName/" + upgrade->benefitTarget) + " " +
               Roman::To(Saturate(upgrade->targetCount));
    }
    return Translate("RenovationName/" + upgrade->benefitTarget) + " " + TextArgument(upgrade->targetCount).text;
}

}  // namespace Tarnvale::Hollowmere::UI
