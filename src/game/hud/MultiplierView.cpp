/*
 * Turns the chosen buy amount into the button's label.
 */
#include "game/hud/MultiplierView.h"

namespace Tarnvale::Hollowmere::UI {

void MultiplierView::UpdateView(BuyMultiplier multiplier) {
    // The fixed amounts share one term and fill in their number, so Ten passes 10; Max and Next
    // have terms of their own.
    switch (multiplier) {
        case BuyMultiplier::Single: return multiplierText->SetTerm("X Multiplier", {1});
        case BuyMultiplier::Ten: return multiplierText->SetTerm("X Multiplier", {10});
        case BuyMultiplier::Hundred: return multiplierText->SetTerm("X Multiplier", {100});
        case BuyMultiplier::Max: return multiplierText->SetTerm("Max");
        case BuyMultiplier::Next: return multiplierText->SetTerm("Next");
    }
}

}  // namespace Tarnvale::Hollowmere::UI
