/*
 * Shows one of three profile pages at a time. OnSwitch hides the old page, Select notes the new
 * one and moves the state machine, and entering a state pops up the speech bubble.
 */
#include "game/progression/profile/ProfileMenu.h"

#include "game/hud/MainMenuHUD.h"
#include "game/hud/bottom/BottomUIMenu.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/ui/effects/SpeechBubble.h"

namespace Tarnvale::Hollowmere::UI {

// Subscribes for the menu's lifetime, while each bubble lasts only until the menu is disabled.
// This has to precede OnEnabled, whose OnSwitch enters the first state.
void ProfileMenu::RegisterInstance() {
    for (const auto& state : stateMachine->states) {
        state->onStateEnter.Subscribe(UntilDestroyed(),
                                      [this] { PopUpBubble(*dialogue, BubbleTween, UntilDisabled()); });
    }
}

void ProfileMenu::OnEnabled() {
    tabbedSelectionView->Initialize();
    tabbedSelectionView->OnSwitch().Subscribe(UntilDisabled(), [this](int index) { OnSwitch(index); });
    // Each opening starts on the milestones, whichever page was left open.
    OnSwitch(MilestonePage);
    TutorialManager& tutorials = Blackboard::TutorialManager();
    if (!tutorials.state->IsCompleted(statisticTutorial)) tutorials.ShowTutorial(statisticTutorial, false);
}

void ProfileMenu::OnSwitch(int index) {
    // No page is active before the first switch. Later, an index outside the enum changes nothing:
    // the old page is hidden here and shown again below.
    if (activeView) activeView->SetActive(false);
    switch (index) {
        case MilestonePage: Select(*milestoneView, "Open Milestone"); break;
        case StatisticsPage: Select(*profileView, "Open Profile"); break;
        case AchievementPage: Select(*achievementView, "Open Achievement"); break;
    }
    activeView->SetActive(true);
}

void ProfileMenu::Select(Object& page, std::string_view state) {
    activeView = page;
    stateMachine->SetState(state);
}

// Goes through the bottom bar's selection instead of closing the menu directly.
void ProfileMenu::OnBackPressed() {
    MainMenuHUD::Instance().bottomUI->ClearSelection();
}

}  // namespace Tarnvale::Hollowmere::UI
