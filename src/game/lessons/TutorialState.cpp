/*
 * Records which tutorial is under way and which are completed. Beginning one sets the active id,
 * and completing it clears that id and adds it to the list once.
 */
#include "game/lessons/TutorialState.h"

#include <algorithm>

namespace Tarnvale::Hollowmere {

void TutorialState::SetTutorial(std::string tutorialID) {
    // Copied first, because the next line moves the string away.
    lastTutorial = tutorialID;
    activeTutorial.Set(std::move(tutorialID));
}

void TutorialState::Complete(std::string tutorialID) {
    activeTutorial.Set("");
    if (IsCompleted(tutorialID)) return;
    completedTutorials.push_back(std::move(tutorialID));
    // Emitted after the id is in the list, so that the save it triggers contains it.
    onCompleted.Emit();
}

bool TutorialState::IsCompleted(const std::string& tutorialID) const {
    return std::ranges::count(completedTutorials, tutorialID) > 0;
}

void TutorialState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("completedTutorials", completedTutorials);
    f("activeTutorial", activeTutorial);
    f("lastTutorial", lastTutorial);
}

}  // namespace Tarnvale::Hollowmere
