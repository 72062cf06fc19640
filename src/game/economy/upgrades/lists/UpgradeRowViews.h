#pragma once

#include <vector>
#include "engine/reactive/Subject.h"
#include "game/economy/upgrades/lists/BaseUpgradeCollectionItemView.h"

namespace Tarnvale::Hollowmere::UI {

using UpgradeRowViews = std::vector<Ref<BaseUpgradeCollectionItemView>>;

// Shows one upgrade in each row and hides the rows left over. For as long as `listening` lasts, a press of a row's
// button emits its upgrade.
void FillRows(const UpgradeRowViews& rows, const UpgradeList& upgrades, const Lifetime& listening,
              Subject<const UpgradeConfig*>& onClicked);

// Chimes, and makes the rows of these upgrades sparkle. To be called before the rows are filled anew.
void CelebratePurchase(const UpgradeRowViews& rows, const UpgradeList& bought);

}  // namespace Tarnvale::Hollowmere::UI
