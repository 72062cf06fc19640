#include "game/core/time/TimeCheatDetector.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/calendars/AngbaoMenu.h"
#include "game/features/weeklygems/WeeklyGemsManager.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"
#include "game/ui/popups/NotificationMenu.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr double Day = 24 * 3600;

// A late kingdom, on the map with its welcome popups put away, where every side feature is unlocked.
struct SideFeatureTest : PlayTest {
    SideFeatureTest() : PlayTest(StartGame, {}, "late") {
        Do("enter");
        Do("back");
        Do("back");
    }

    static double Gems() { return Blackboard::Inventory().gems().Value(); }
    static WeeklyGemsManager& Pass() { return WeeklyGemsManager::Instance(); }
};

// A close refused because another popup lies above the envelope grants nothing; the close that succeeds grants once.
TEST_F(SideFeatureTest, AnEnvelopeGrantsOnceAfterACloseThatHappened) {
    int granted = 0;
    AngbaoMenu::Open([&] { ++granted; });
    player.Wait(1);
    player.Tap("AngbaoMenu/button");
    NotificationMenu::Open("A messenger is at the gate.", {});
    AngbaoMenu::Close();
    player.Wait(3);
    EXPECT_TRUE(AngbaoMenu::IsOpen());
    EXPECT_EQ(granted, 0);

    player.Back();
    player.Wait(1.5);
    EXPECT_FALSE(AngbaoMenu::IsOpen());
    AngbaoMenu::Close();
    player.Back();
    EXPECT_EQ(granted, 1);
}

// Without a restart the pass ends when its last day does: a claim after it pays nothing, and a pass bought again
// counts its days from the purchase, not from the past end.
TEST_F(SideFeatureTest, AWeeklyPassEndsWithinALongSession) {
    Pass().BuyWeeklyGems();
    Do("until GameRewardsMenu 2");
    player.Back();
    Do("until WeeklyGemsClaimMenu 2");
    player.Back();
    const int days = Pass().Config().days;
    ASSERT_TRUE(Pass().Owned().Value());

    Do("away " + std::to_string((days + 2) * Day));
    player.Wait(2);
    EXPECT_FALSE(Pass().Owned().Value());
    const double gems = Gems();
    Pass().ClaimDailyGems();
    EXPECT_EQ(Gems(), gems);

    Pass().BuyWeeklyGems();
    const double daysLeft = (Pass().EndDate() - TimeCheatDetector::CurrentTime()).TotalDays();
    EXPECT_GT(daysLeft, days - 1);
    EXPECT_LT(daysLeft, days + 1);
}

// On a second device, or after a restore, the ship's tutorial may be completed already: the badge still goes.
TEST_F(SideFeatureTest, TheShipsFirstTimeBadgeGoesAtTheFirstTapWhateverTheTutorialsRecord) {
    Blackboard::TutorialManager().state->Complete(FirstUseTutorial::LoadedChest);
    ASSERT_TRUE(IsActive("treasureShip/notif"));
    player.Tap("treasureShip/button");
    Do("until LoadedChestMenu 2");
    player.Back();
    player.Wait(1);
    EXPECT_FALSE(IsActive("treasureShip/notif"));

    Do("restart 60");
    Do("enter");
    Do("back");
    Do("back");
    EXPECT_FALSE(IsActive("treasureShip/notif"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
