/*
 * Plays the intro dialogue, and raises the black blocker only on leaving, so the dialogue itself
 * runs without this step's dark.
 */
#include "game/tutorials/scripts/firstdistrict/TutorialIntro.h"

#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere {

void TutorialIntro_01::OnEnter() {
    PlayDialogue(stateMachine->introSequence);
}

void TutorialIntro_01::OnExit() {
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
}

}  // namespace Tarnvale::Hollowmere
