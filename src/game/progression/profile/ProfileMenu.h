#pragma once

#include "game/ui/menus/Menu.h"
#include "game/ui/states/StateMachine.h"
#include "game/ui/tabs/TabbedSelectionView.h"

namespace Tarnvale::Hollowmere::UI {

// The panel of the profile tab: milestones, statistics and achievements, a page each.
class ProfileMenu : public Menu<ProfileMenu> {
public:
    enum Page { MilestonePage, StatisticsPage, AchievementPage };
    static constexpr const char* BubbleTween = "profile-bubble";  // the header's speech coming and going

    Link<TabbedSelectionView> tabbedSelectionView;
    // What the bubble says: a state for each page, "Tutorial 1" and "Tutorial 2".
    Link<FSM::StateMachine> stateMachine;
    Link<Object> profileView;
    Link<Object> milestoneView;
    Link<Object> achievementView;
    Link<Object> dialogue;
    Link<Object> top;               // the header, which a tutorial lifts above its blocker
    std::string statisticTutorial;  // the template of the tutorial of the first visit

    void OnSwitch(int index);
    void OnBackPressed() override;

private:
    void RegisterInstance() override;
    void OnEnabled() override;

    void Select(Object& page, std::string_view state);

    Ref<Object> activeView;
};

}  // namespace Tarnvale::Hollowmere::UI
