/*
 * Binds a list of upgrades to a fixed set of rows by position, and later finds the rows of bought
 * upgrades again by what each row still holds.
 */
#include "game/economy/upgrades/lists/UpgradeRowViews.h"

#include <algorithm>

#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere::UI {

void FillRows(const UpgradeRowViews& rows, const UpgradeList& upgrades, const Lifetime& listening,
              Subject<const UpgradeConfig*>& onClicked) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        BaseUpgradeCollectionItemView& row = *rows[index];
        // With five rows and three upgrades, rows 3 and 4 are hidden. Upgrades beyond the last row
        // are not shown.
        const bool isUsed = index < upgrades.size();
        row.SetActive(isUsed);
        if (!isUsed) continue;

        const UpgradeConfig* upgrade = upgrades[index];
        row.Construct(*upgrade, upgrade->CostType());
        row.Initialize(static_cast<int>(index));
        // The subject is captured by reference, so it must outlive `listening`.
        row.upgradeButton->OnClick().Subscribe(listening, [&onClicked, upgrade] { onClicked.Emit(upgrade); });
    }
}

void CelebratePurchase(const UpgradeRowViews& rows, const UpgradeList& bought) {
    if (bought.empty()) return;
    AudioManager::Instance().Play("effect_purchase");
    for (const auto& row : rows) {
        // The match is on the upgrade from the last fill; a refilled row would no longer be
        // recognised.
        if (std::ranges::count(bought, row->upgrade) > 0) row->sparkle->Play();
    }
}

}  // namespace Tarnvale::Hollowmere::UI
