#include "game/tutorials/SharedSteps.h"

namespace Tarnvale::Hollowmere {

// The wait outlives the state: it takes one value and ends by itself.
void Tutorial_Ready::OnEnter() {
    BaseTutorialStateMachine& tutorial = *stateMachine;
    tutorial.OnTutorialReady().First().Subscribe(tutorial.UntilDestroyed(), [&tutorial] { tutorial.BeginTutorial(); });
}

void Tutorial_Completed::OnEnter() {
    stateMachine->CompleteTutorial();
    stateMachine->FinishStep();
}

void Tutorial_Exit::OnEnter() {
    stateMachine->ExitTutorial();
}

}  // namespace Tarnvale::Hollowmere
