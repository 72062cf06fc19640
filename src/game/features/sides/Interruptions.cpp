/*
 * Asks three possible holders of the screen and answers true as soon as one of them is busy; a
 * holder that does not exist counts as idle.
 */
#include "game/features/sides/Interruptions.h"

#include "game/lessons/TutorialManager.h"
#include "game/story/SequenceSystem.h"
#include "game/ui/curtain/Curtain.h"

namespace Tarnvale::Hollowmere {

bool IsScreenTaken() {
    const TutorialManager* tutorials = TutorialManager::Find();
    const SequenceSystem* story = SequenceSystem::Find();
    const UI::Curtain* curtain = UI::Curtain::Find();
    return (tutorials && tutorials->HasActiveTutorial()) || (story && story->SequenceIsRunning()) ||
           (curtain && curtain->isActive);
}

}  // namespace Tarnvale::Hollowmere
