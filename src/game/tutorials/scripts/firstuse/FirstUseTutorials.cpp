#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"

#include "game/features/armyraid/ArmyAdsMenu.h"
#include "game/features/noads/views/NoAdsMenu.h"
#include "game/features/treasureship/LoadedChestMenu.h"
#include "game/features/weeklygems/WeeklyGemsMenu.h"
#include "game/lessons/TutorialManager.h"
#include "game/lessons/TutorialState.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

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
