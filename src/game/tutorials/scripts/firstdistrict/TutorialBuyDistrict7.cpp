#include "game/tutorials/scripts/firstdistrict/TutorialBuyDistrict7.h"

#include "game/tutorials/statemachine/MWKStateMachineExtensions.h"

namespace Tarnvale::Hollowmere {

void TutorialBuyDistrict7::Construct() {
    BaseTutorialStateMachine::Construct();
    AnimatorStateMachine::ConstructAllStates<TutorialBuyDistrict7>(*this, GetAnimator());
}

void TutorialBuyDistrict7_01::OnEnter() {
    PlayDialogue(stateMachine->dialogSequence);
}

}  // namespace Tarnvale::Hollowmere
