/*
 * Starts the first-use tutorials and runs their single steps, each of which plays its machine's
 * dialogue and sees that its popup is opened. Three of them open the popup on entering, before the
 * dialogue starts; the army raid opens it on leaving. Each checks IsOpen first, so a popup that is
 * up already is not opened again.
 */
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"

#include "game/features/armyraid/ArmyAdsMenu.h"
#include "game/features/noads/views/NoAdsMenu.h"
#include "game/features/treasureship/LoadedChestMenu.h"
#include "game/features/weeklygems/WeeklyGemsMenu.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"

namespace Tarnvale::Hollowmere {

// True means the tutorial is still to be completed, not that this call began it: a second call
// while it waits or runs also returns true.
bool FirstUseTutorial::Starts(const std::string& tutorial) {
    TutorialManager& tutorials = Blackboard::TutorialManager();
    if (tutorials.state->IsCompleted(tutorial)) return false;
    // Asked again while it waits or lives, the manager leaves it where it is.
    tutorials.ShowTutorial(tutorial, true);
    return true;
}

void TutorialArmyAds_1::OnEnter() {
    PlayDialogue(stateMachine->sequence);
}

void TutorialArmyAds_1::OnExit() {
    if (!UI::ArmyAdsMenu::IsOpen()) UI::ArmyAdsMenu::Open();
}

void TutorialLoadedChest_1::OnEnter() {
    if (!UI::LoadedChestMenu::IsOpen()) UI::LoadedChestMenu::Open();
    PlayDialogue(stateMachine->sequence);
}

void TutorialNoAds_1::OnEnter() {
    if (!UI::NoAdsMenu::IsOpen()) UI::NoAdsMenu::Open();
    PlayDialogue(stateMachine->sequence);
}

void TutorialWeeklyGems_1::OnEnter() {
    if (!UI::WeeklyGemsMenu::IsOpen()) UI::WeeklyGemsMenu::Open();
    PlayDialogue(stateMachine->sequence);
}

}  // namespace Tarnvale::Hollowmere
