/*
 * Combines the separate profit bonuses into one factor and announces it. Each setter replaces its
 * part, then recomputes the whole.
 */
#include "game/economy/benefits/GlobalModifier.h"

#include "game/core/events/GameEvents.h"

namespace Tarnvale::Hollowmere {

void GlobalModifier::UpdateGlobalProfit() {
    // The two heirloom parts add up before the others multiply: 0.5 and 0.25 with video 2 and
    // items 3 give 1.75 * 2 * 3 = 10.5. The event follows the Set, so listeners read the new
    // factor.
    globalProfit.Set((heirloomProfit + 1 + crestHeirloomProfit) * videoBonusProfit * itemsMultiplier.Value());
    GameEvents::Get().OnMultiplierChanged.Emit();
}

void GlobalModifier::SetHeirloomProfit(double modifier) {
    heirloomProfit = modifier;
    UpdateGlobalProfit();
}

void GlobalModifier::SetCrestHeirloomPRofit(double modifier) {
    crestHeirloomProfit = modifier;
    UpdateGlobalProfit();
}

void GlobalModifier::SetItemsMultiplier(double multiplier) {
    itemsMultiplier.Set(multiplier);
    UpdateGlobalProfit();
}

void GlobalModifier::ActivateVideoBonusProfit(double multiplier) {
    videoBonusProfit = multiplier;
    UpdateGlobalProfit();
}

}  // namespace Tarnvale::Hollowmere
