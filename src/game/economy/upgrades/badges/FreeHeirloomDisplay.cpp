/*
 * Writes the wallet's free heirlooms into the text as they change, through one subscription made
 * at the start and held until the object is destroyed.
 */
#include "game/economy/upgrades/badges/FreeHeirloomDisplay.h"

#include "game/core/format/CurrencyUtility.h"
#include "game/core/wallet/Inventory.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void FreeHeirloomDisplay::OnStarted() {
    Blackboard::Inventory().freeHeirloom().Subscribe(
        UntilDestroyed(), [this](double heirlooms) { displayText->SetText(CurrencyUtility::ToAnnotated(heirlooms)); });
}

}  // namespace Tarnvale::Hollowmere::UI
