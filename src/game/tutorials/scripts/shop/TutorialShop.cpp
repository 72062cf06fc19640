#include "game/tutorials/scripts/shop/TutorialShop.h"

#include "game/tutorials/statemachine/MWKStateMachineExtensions.h"

namespace Tarnvale::Hollowmere {

void TutorialShop::Construct() {
    BaseTutorialStateMachine::Construct();
    AnimatorStateMachine::ConstructAllStates<TutorialShop>(*this, GetAnimator());
}

void TutorialShop_02::OnEnter() {
    stateMachine->unlockMenuShop->Set(true);
    stateMachine->unlockMonkeyWhisper->Set(true);
    shopTab.Raise(UntilStateLeft(), [this] {
        shopTab.Lower();
        FinishStep();
    });
}

}  // namespace Tarnvale::Hollowmere
