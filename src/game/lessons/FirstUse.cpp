#include "game/lessons/FirstUse.h"

#include "game/lessons/TutorialManager.h"
#include "game/lessons/TutorialState.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

bool FirstUseTutorial::Starts(const std::string& tutorial) {
    TutorialManager& tutorials = Blackboard::TutorialManager();
    if (tutorials.state->IsCompleted(tutorial)) return false;
    // Asked again while it waits or lives, the manager leaves it where it is.
    tutorials.ShowTutorial(tutorial, true);
    return true;
}

}  // namespace Tarnvale::Hollowmere
