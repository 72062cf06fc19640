#pragma once

#include <vector>
#include "engine/reactive/Subject.h"
#include "game/economy/upgrades/lists/BaseUpgradeCollectionItemView.h"

namespace Tarnvale::Hollowmere::UI {

using UpgradeRows = std::vector<Ref<BaseUpgradeCollectionItemView>>;

// Shows one upgrade in each row and hides the rows left over. For as long as `listening` lasts, a press of a row's
// button emits its upgrade.
void FillRows(const UpgradeRows& rows, const UpgradeList& upgrades, const Lifetime& listening,
              Subject<const UpgradeConfig*>& onClicked);

}  // namespace Tarnvale::Hollowmere::UI
