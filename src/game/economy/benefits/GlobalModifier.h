#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

// The factor on the profit of every district, and the parts it is made of.
class GlobalModifier : public Component {
public:
    Reactive<double> globalProfit{1};

    double heirloomProfit = 0;
    double videoBonusProfit = 1;
    Reactive<double> itemsMultiplier{1};
    double crestHeirloomProfit = 0;

    // Needs no collaborator, and every part starts out neutral.
    void Construct() {}
    void Initialize() { UpdateGlobalProfit(); }

    // Raises `OnMultiplierChanged` even when the factor comes out the same.
    void UpdateGlobalProfit();

    void SetHeirloomProfit(double modifier);
    void SetCrestHeirloomPRofit(double modifier);
    void SetItemsMultiplier(double multiplier);
    void ActivateVideoBonusProfit(double multiplier);
};

}  // namespace Tarnvale::Hollowmere
