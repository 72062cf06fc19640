/*
 * Assembles the profile menu: a header with a speaking character, a row of three tabs, and three
 * pages that share one box below them. The builder hands each part to ProfileMenu and leaves the
 * pages switched off, so which one shows is up to the menu. Registration ties the menu and the
 * achievement row to their builders, and has to happen before either is asked for by type.
 */
#include "game/progression/achievements/AchievementItemView.h"
#include "game/progression/profile/ProfileMenu.h"
#include "game/progression/profile/StatisticNotificationView.h"
#include "scenes/economy/milestones/MilestoneScreens.h"
#include "scenes/kit/Header.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Tabs.h"
#include "scenes/progression/profile/ProfilePages.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

constexpr float Gap = 16;

void AddHeader(ProfileMenu& menu, Object& body) {
    const Kit::HeaderParts header =
        Kit::Header(body, "dialogue",
                    {.speaker = "Characters/king/proud",
                     .icon = "Icons/scroll",
                     .motto = Term("Profile/Motto"),
                     .speechTerm = "Profile/Speech",
                     .states = {"Open Milestone", "Open Profile", "Open Achievement", "Tutorial 1", "Tutorial 2"}});
    menu.top = header.top;
    menu.dialogue = header.bubble;
    menu.stateMachine = header.stateMachine;
}

void AddTabs(ProfileMenu& menu, Object& body) {
    menu.tabbedSelectionView =
        Kit::TabRow(body,
                    {{"milestoneTab", Term("Profile/Milestones"), "Icons/flag"},
                     {"recordsTab", Term("Profile/Records"), "Icons/book"},
                     {"achievementTab", Term("Profile/Achievements"), "Icons/trophy"}},
                    Kit::At(Anchor::AlongTop, {0, Kit::HeaderHeight + Gap}, {0, Kit::TabRowHeight}));
    // Picks the tab by the menu's own page number, so the order of the three entries above must
    // agree with ProfileMenu's numbering, or the badge lands on another tab.
    Object& tab = menu.tabbedSelectionView->items[ProfileMenu::AchievementPage]->GetObject();
    AddAchievementBadge(tab, Kit::Badge(tab, "badge", {14, -36}));
}

void BuildProfileMenu(Object& root) {
    Object& body = Kit::Panel(root, Term("Profile/Title")).body;
    auto& menu = Kit::AddMenu<ProfileMenu>(root, MenuPlacement::Panel);
    menu.statisticTutorial = "Tutorial Statistic";
    AddHeader(menu, body);
    AddTabs(menu, body);

    // The two gaps are the one between header and tabs, already part of the tab row's offset, and
    // the one between tabs and page.
    const Kit::Box page = Kit::Inside({0, Kit::HeaderHeight + Kit::TabRowHeight + 2 * Gap, 0, 0});
    menu.milestoneView = BuildMilestonePage(body, page).GetObject();
    menu.profileView = BuildStatisticsPage(body, page);
    menu.achievementView = BuildAchievementPage(body, page);
    // The pages lie in the same box, so more than one left on would be drawn over each other.
    for (const auto& each : {menu.milestoneView, menu.profileView, menu.achievementView}) each->SetActive(false);
}

}  // namespace

// The badge starts hidden and is handed to the view as the item to show. The view sits on the tab
// and not on the badge, so switching the badge off doesn't switch off the component that has to
// bring it back.
void AddAchievementBadge(Object& tab, Object& badge) {
    badge.SetActive(false);
    auto& view = tab.Add<StatisticNotificationView>();
    view.notifItem = badge;
    view.unlockMenu = SharedAssets::Flag("unlockMenuStatistic");
}

void RegisterProfilePanel() {
    Templates::Register<ProfileMenu>(BuildProfileMenu);
    Templates::Register<AchievementItemView>(BuildAchievementRow);
}

}  // namespace Tarnvale::Hollowmere::UI
