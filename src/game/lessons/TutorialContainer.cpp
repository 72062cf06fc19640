/*
 * On its creation, hands its own object to the tutorial manager as the tutorials' new home.
 */
#include "game/lessons/TutorialContainer.h"

#include "game/lessons/TutorialManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void TutorialContainer::OnCreated() {
    Blackboard::TutorialManager().SetContainer(GetObject());
}

}  // namespace Tarnvale::Hollowmere
