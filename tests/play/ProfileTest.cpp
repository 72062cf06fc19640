/*
 * Plays the profile menu: claiming achievement rewards one by one or all at once, and reading the
 * records. Tests raise progress through the managers, then open the page and tap as a player
 * would. What was paid is checked against the tiers' own data and not against fixed numbers, so
 * tuning the rewards does not break them. Crashes and restarts show that a claim stays paid.
 */
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/progression/achievements/AchievementTracker.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/variables/SharedAssets.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

struct ProfileTest : PlayTest {
    ProfileTest() { Do("enter"); }

    static double Gems() { return Blackboard::Inventory().gems().Value(); }
    // Found through the tracker object named after the id, so the id must belong to an achievement
    // in the scene. The reference is into the running game's data; tests that go on past a restart
    // copy the targets out.
    static const AchievementData& Data(std::string_view id) {
        return *AchievementManager::Instance().GetObject().Child(id).Get<AchievementTracker>().targetAchievement;
    }

    // The tab is locked at first, so its flag is set before the tap. Setting it again after a
    // restart does no harm.
    void OpenPage(std::string_view tab) {
        SharedAssets::Flag("unlockMenuStatistic").Set(true);
        player.Tap("statisticsTab");
        player.Wait(0.6);
        player.Tap(tab);
        player.Wait(0.6);
    }
};

TEST_F(ProfileTest, AClaimPaysOnceAlsoAcrossACrashAndARestart) {
    const auto tiers = Data("district_001_level").targets;
    // Enough for the first two tiers at once, so a second claim is waiting after the first.
    Blackboard::DistrictManager().districts.front()->LevelUp(tiers[1].targetValue);
    double gems = Gems();

    OpenPage("achievementTab");
    EXPECT_TRUE(IsActive("statisticsTab/notifItem"));
    player.Tap("district_001_level/claimButton");
    // The expected balance moves on within the check itself, and the comparison after the crash
    // relies on it.
    EXPECT_EQ(Gems(), gems += tiers[0].targetReward);

    // No wait between claim and crash: the gems and the claimed tier must both be stored by then,
    // or the tier could be claimed twice.
    Do("crash");
    Do("enter");
    EXPECT_EQ(Gems(), gems);
    OpenPage("achievementTab");
    EXPECT_EQ(TextAt("district_001_level/titleText"), "Turnip Tycoon II");
    player.Tap("district_001_level/claimButton");
    EXPECT_FALSE(IsActive("statisticsTab/notifItem"));

    Do("restart");
    Do("enter");
    OpenPage("achievementTab");
    // The third tier is not reached, so neither button can be tapped.
    EXPECT_ANY_THROW(player.Tap("district_001_level/claimButton"));
    EXPECT_ANY_THROW(player.Tap("quickClaimButton"));
    EXPECT_EQ(Gems(), gems + tiers[1].targetReward);
}

TEST_F(ProfileTest, ClaimAllTakesEveryTierAndAFinishedRowGoesLast) {
    const auto tiers = Data("chapter_reached").targets;
    // The last tier's value meets the lower ones too, which leaves every tier to be claimed by one
    // tap.
    AchievementManager::Instance().Increase("chapter_reached", tiers.back().targetValue);
    EXPECT_FALSE(IsActive("statisticsTab/notifItem")) << "the tab is still locked";
    double gems = Gems();
    for (const AchievementTarget& tier : tiers) gems += tier.targetReward;

    OpenPage("achievementTab");
    EXPECT_TRUE(IsActive("statisticsTab/notifItem"));
    // Held by reference, so that the second look sees the order after the claim.
    const auto& rows = Find("achievementView/list").Children();
    EXPECT_EQ(rows.front()->name, "chapter_reached");
    player.Tap("quickClaimButton");
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(rows.back()->name, "chapter_reached");

    Do("restart");
    Do("enter");
    OpenPage("achievementTab");
    EXPECT_EQ(TextAt("chapter_reached/titleText"), "Page Turner V");
    EXPECT_TRUE(IsActive("chapter_reached/completed"));
    EXPECT_FALSE(IsActive("chapter_reached/claimButton"));
    EXPECT_EQ(Gems(), gems);
}

TEST_F(ProfileTest, LevellingEveryDistrictFeedsItsOwnAchievementAndTheCommonOne) {
    // The lowest tier of the common achievement. Raising each district by that much completes it,
    // as all of them must have come so far.
    const int level = Data("all_district_level").targets.front().targetValue;
    // A kingdom of every district has long met the market's tutorial.
    Blackboard::TutorialManager().state->completedTutorials.emplace_back("Tutorial Buy District 7");
    for (const auto& district : Blackboard::DistrictManager().districts) district->LevelUp(level);

    OpenPage("achievementTab");
    EXPECT_EQ(TextAt("all_district_level/progressText"), fmt::format("{0} / {0}", level));
    for (const auto& district : Blackboard::DistrictManager().districts) {
        // Only the start is compared, because a district's own achievement may have another target
        // than the common one.
        EXPECT_TRUE(TextAt(district->Id() + "_level/progressText").starts_with(fmt::format("{} /", level)));
    }
}

TEST_F(ProfileTest, ShowsTheRecordsAndAlwaysOpensOnTheMilestones) {
    OpenPage("recordsTab");
    // Set while the page is open, so the texts have to follow the values and not just be filled in
    // on opening.
    Blackboard::PlayerJourney().rebuildCount().Set(3);
    Blackboard::PlayerJourney().lifetimeRevenue().Set(1234567);
    EXPECT_EQ(TextAt("offeringPerformedText"), "3");
    EXPECT_EQ(TextAt("lifetimeIncomeText"), "1.23 M");

    Do("back");
    EXPECT_FALSE(IsActive("ProfileMenu"));
    player.Wait(0.6);
    // The menu was left on the records, so showing the milestones now proves that it does not
    // remember the last tab.
    player.Tap("statisticsTab");
    EXPECT_TRUE(IsActive("ProfileMenu/MilestoneView"));
    EXPECT_FALSE(IsActive("profileView"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
