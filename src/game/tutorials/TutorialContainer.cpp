/*
 * Makes its object the parent of new tutorials, which also resets the manager's queue.
 */
#include "game/tutorials/TutorialContainer.h"

#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"

namespace Tarnvale::Hollowmere {

void TutorialContainer::OnCreated() {
    Blackboard::TutorialManager().SetContainer(GetObject());
}

}  // namespace Tarnvale::Hollowmere
