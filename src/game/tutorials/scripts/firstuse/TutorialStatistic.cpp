#include "game/tutorials/scripts/firstuse/TutorialStatistic.h"

#include "game/progression/profile/ProfileMenu.h"
#include "game/tutorials/scripts/BottomTabs.h"

namespace Tarnvale::Hollowmere {

// Also when another panel is open, as after a restart: the steps that follow need the profile.
void TutorialStatistic_1::OnEnter() {
    if (!UI::ProfileMenu::IsOpen()) BottomTabs::Open(BottomTabs::Profile);
    PlayDialogue(stateMachine->sequence);
}

Object& TutorialStatisticHeaderStep::Top() const {
    return *UI::ProfileMenu::Instance()->top;
}

FSM::StateMachine& TutorialStatisticHeaderStep::Speech() const {
    return *UI::ProfileMenu::Instance()->stateMachine;
}

const char* TutorialStatisticHeaderStep::BubbleTween() const {
    return UI::ProfileMenu::BubbleTween;
}

}  // namespace Tarnvale::Hollowmere
