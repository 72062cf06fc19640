/*
 * Records the active tutorial, the completed ones and the gifts of those under way. Changes show
 * through activeTutorial, onCompleted and onGiven, on which the tracker saves.
 */
#include "game/tutorials/TutorialState.h"

#include <algorithm>

namespace Tarnvale::Hollowmere {

void TutorialState::SetTutorial(std::string tutorialID) {
    // Set first, since the change of activeTutorial is what triggers the save.
    lastTutorial = tutorialID;
    activeTutorial.Set(std::move(tutorialID));
}

namespace {

std::string Gift(const std::string& tutorialID, std::string_view what) {
    return tutorialID + "/" + std::string(what);
}

}  // namespace

void TutorialState::Complete(std::string tutorialID) {
    // The slash keeps similar ids apart: completing "Farm" removes "Farm/coins" but leaves
    // "Farm2/coins".
    std::erase_if(givenByTutorials, [&](const std::string& gift) { return gift.starts_with(tutorialID + "/"); });
    // Comes before the early return, so that a replayed tutorial does not stay active.
    activeTutorial.Set("");
    if (IsCompleted(tutorialID)) return;
    completedTutorials.push_back(std::move(tutorialID));
    onCompleted.Emit();
}

bool TutorialState::IsCompleted(const std::string& tutorialID) const {
    return std::ranges::count(completedTutorials, tutorialID) > 0;
}

bool TutorialState::GiveOnce(const std::string& tutorialID, std::string_view what) {
    if (HasGiven(tutorialID, what)) return false;
    givenByTutorials.push_back(Gift(tutorialID, what));
    onGiven.Emit();
    return true;
}

bool TutorialState::HasGiven(const std::string& tutorialID, std::string_view what) const {
    return std::ranges::count(givenByTutorials, Gift(tutorialID, what)) > 0;
}

void TutorialState::Fields(FieldList& f) {
    DataState::Fields(f);
    f("completedTutorials", completedTutorials);
    f("activeTutorial", activeTutorial);
    f("lastTutorial", lastTutorial);
    f("givenByTutorials", givenByTutorials);
}

}  // namespace Tarnvale::Hollowmere
