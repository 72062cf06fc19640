/*
 * Plays the dialogue sequence set on the state machine when the step is entered.
 */
#include "game/tutorials/scripts/firstdistrict/TutorialBuyDistrict7.h"

namespace Tarnvale::Hollowmere {

void TutorialBuyDistrict7_01::OnEnter() {
    PlayDialogue(stateMachine->dialogSequence);
}

}  // namespace Tarnvale::Hollowmere
