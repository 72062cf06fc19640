#pragma once

#include "engine/scene/Object.h"
#include "game/economy/districts/District.h"

namespace Tarnvale::Hollowmere::UI {
class DistrictView;
}

namespace Tarnvale::Hollowmere::DistrictRows {

// Row i of the district table, as the tutorials point at it; rows count from 0.
UI::DistrictView& View(int row);
District& DistrictAt(int row);
Object& Building(int row);
Object& Item(int row);
Object& BuyPanel(int row);
Object& BuyButton(int row);
Object& CollectButton(int row);
Object& UpgradeButton(int row);
Object& MayorFigure(int row);
Object& CoinCounter();

// Scrolls the map to the row over a second, and then calls `then`, unless `owner` has ended meanwhile.
void BringIntoView(int row, const Lifetime& owner, std::function<void()> then);

}  // namespace Tarnvale::Hollowmere::DistrictRows
