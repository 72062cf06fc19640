/*
 * Unlocks the shop before pointing at its tab, and finishes the step once the shop has opened.
 */
#include "game/tutorials/scripts/shop/TutorialShop.h"

namespace Tarnvale::Hollowmere {

void TutorialShop_02::OnEnter() {
    stateMachine->unlockMenuShop->Set(true);
    stateMachine->unlockMonkeyWhisper->Set(true);
    shopTab.Raise(UntilStateLeft(), [this] {
        shopTab.Lower();
        FinishStep();
    });
}

}  // namespace Tarnvale::Hollowmere
