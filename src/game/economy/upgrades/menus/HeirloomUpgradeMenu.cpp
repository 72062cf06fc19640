/*
 * Connects the heirloom collection to a list view that makes and refills its own rows, passes each
 * pressed upgrade on to be bought, and shows the free heirlooms while the screen is enabled.
 */
#include "game/economy/upgrades/menus/HeirloomUpgradeMenu.h"

#include "game/core/Heirlooms.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

UpgradeCollection& HeirloomUpgradeMenu::upgradeCollection() {
    return *Blackboard::UpgradeManager().heirloomUpgrade;
}

void HeirloomUpgradeMenu::RegisterInstance() {
    // Construct appends rows to the view each time it is called, so calling it at every opening
    // would pile up rows.
    view->Construct(upgradeCollection(), Blackboard::Inventory(), Blackboard::Heirlooms());
}

void HeirloomUpgradeMenu::OnEnabled() {
    view->Initialize();
    view->OnClicked().Subscribe(UntilDisabled(), [this](const UpgradeConfig* upgrade) { OnUpgradeClicked(*upgrade); });
    Blackboard::Inventory().freeHeirloom().Subscribe(UntilDisabled(), [this](double heirlooms) {
        freeHeirloomText->SetText("Free Heirloom : " + CurrencyUtility::ToAnnotated(heirlooms));
    });
}

}  // namespace Tarnvale::Hollowmere::UI
