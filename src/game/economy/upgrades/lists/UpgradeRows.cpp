/*
 * Binds upgrades to rows by position, hiding the rows past the end of the list and leaving out
 * upgrades past the last row.
 */
#include "game/economy/upgrades/lists/UpgradeRows.h"

namespace Tarnvale::Hollowmere::UI {

void FillRows(const UpgradeRows& rows, const UpgradeList& upgrades, const Lifetime& listening,
              Subject<const UpgradeConfig*>& onClicked) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        BaseUpgradeCollectionItemView& row = *rows[index];
        const bool isUsed = index < upgrades.size();
        row.SetActive(isUsed);
        if (!isUsed) continue;

        const UpgradeConfig* upgrade = upgrades[index];
        // Construct comes first, because the row's Initialize reads the upgrade it is given here.
        row.Construct(*upgrade, upgrade->CostType());
        row.Initialize(static_cast<int>(index));
        row.upgradeButton->OnClick().Subscribe(listening, [&onClicked, upgrade] { onClicked.Emit(upgrade); });
    }
}

}  // namespace Tarnvale::Hollowmere::UI
