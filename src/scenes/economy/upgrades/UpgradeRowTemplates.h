#pragma once

#include "game/economy/upgrades/lists/BaseUpgradeCollectionView.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

inline constexpr float UpgradeRowHeight = 160;

// Each turns an empty object into one row of a list.
BaseUpgradeCollectionItemView& BuildRenovationRow(Object& row, TransactionType currency);
BaseUpgradeCollectionItemView& BuildMayorRow(Object& row);

// The golden row, named "quickBuyView".
UpgradeQuickBuyView& AddQuickBuyRow(Object& parent, TransactionType currency, Kit::Box box);

// Gives a list its quick-buy row, `top` below its upper edge, and its scroll area. Answers the column for the rows.
Object& FurnishUpgradeList(BaseUpgradeCollectionView& list, TransactionType currency, float top = 0);

}  // namespace Tarnvale::Hollowmere::UI
