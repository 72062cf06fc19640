/*
 * Checks how the game opens: a new player's intro across crashes, the main screen's opening
 * scroll, and the camera's visits to hired mayors and a new castle. The tests set flags or call
 * the game directly, then sample the map position, the input blocker and the open menus at chosen
 * moments. Their waits are therefore tied to the length of the animations.
 */
#include "StoryTest.h"
#include "engine/scene/Frame.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/hud/MainMenuHUD.h"
#include "game/progression/castles/CastleReward.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/sequences/MainMenuCinematic.h"
#include "game/ui/map/MapScrollingManager.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

using OpeningTest = StoryTest;

struct NewPlayerTest : StoryTest {
    NewPlayerTest() : StoryTest(NewPlayer) {}

    // Expects a freshly started game. It returns after entering the main scene, with the intro
    // tutorial still to be read.
    void ReadTheIntroScene() {
        player.Until("Riru Ruvoriv/IntroText");
        player.Back();
        ReadToTheEnd();
        Do("enter");
    }
};

// The intro scene comes back until the intro tutorial that follows it in the main scene has ended.
TEST_F(NewPlayerTest, SeesTheIntroUntilItsTutorialHasEndedOnce) {
    player.Until("ConsentDialog/acceptButton");
    player.Wait(0.3);
    player.Tap("ConsentDialog/acceptButton");
    player.Until("IntroPage1");
    // Consent was accepted before this crash, and ReadTheIntroScene gets through afterwards
    // without tapping the dialog again.
    Do("crash");

    const double begunAt = Frame::Time(Clock::Real);
    ReadTheIntroScene();
    EXPECT_LT(Frame::Time(Clock::Real) - begunAt, 30);
    // Reading the scene alone does not set the flag, so the next crash leads back to the intro.
    EXPECT_FALSE(SharedAssets::Flag("introCompleted").Value());
    Do("crash");

    ReadTheIntroScene();
    ReadToTheEnd();
    player.Wait(0.5);
    EXPECT_TRUE(SharedAssets::Flag("introCompleted").Value());
    Do("crash");
    player.Until("Main");  // which nobody reaches through the intro without tapping
    EXPECT_TRUE(SharedAssets::Flag("introCompleted").Value());
}

TEST_F(OpeningTest, TheScreenOpensOnceAndOnlyAfterWaitingEarningsAreTaken) {
    Do("enter");
    int openings = 0;
    // Declared after the counter its listener writes to, so it is destroyed first and the listener
    // cannot outlive the counter.
    Scope listening;
    SharedAssets::Event("onMenuInitialized").AddListener(listening.Current(), [&] { ++openings; });
    BoolVariable& earningsWait = SharedAssets::Flag("offlineCoinActive");
    // Must be set before the scene loads, so that the opening finds earnings waiting and holds
    // back.
    earningsWait.Set(true);
    World::Current().LoadScene("Main");
    player.Wait(3);
    EXPECT_FALSE(MainMenuHUD::Instance().isReady().Value());

    earningsWait.Set(false);
    player.Wait(0.1);
    EXPECT_LT(MapPosition(), 0.1);
    // Clears the flag a second time while the opening scroll is under way. That must not start
    // another one: the count below is exactly 1.
    earningsWait.Set(false);
    EXPECT_EQ(openings, 0);
    player.Wait(3);
    EXPECT_EQ(MapPosition(), 1);
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(MainMenuHUD::Instance().isReady().Value());
}

TEST_F(OpeningTest, TheCameraVisitsTheMayorsHiredInThePanelFromTheTopDown) {
    Do("enter");
    SharedAssets::Flag("unlockMenuUpgrade").Set(true);
    const auto& districts = Blackboard::DistrictManager().districts;
    for (int index : {4, 2}) districts[index]->LevelUp(1);
    player.Tap("upgradesTab");
    // Hired in the order 4, 2 while the panel is open, yet the camera stops at 2 first and then at
    // 4. The tour begins once Back closes the panel, and input stays blocked until the last stop.
    for (int index : {4, 2}) districts[index]->GiveManager();
    player.Back();

    const std::vector<float>& stops = MapScrollingManager::Instance().districtScrollY;
    player.Wait(1.25);
    EXPECT_NEAR(MapPosition(), stops[2], 0.001);
    EXPECT_TRUE(IsBlocked());
    player.Wait(1.5);
    EXPECT_NEAR(MapPosition(), stops[4], 0.001);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(OpeningTest, ACastleIsAnnouncedUnveiledAndRewarded) {
    Do("enter");
    MainMenuHUD::Instance().cinematicView->AnimateCastleUnlock({2, "castle_002", 100, 5});
    player.Wait(0.6);
    player.Tap("NewCastleInfoMenu/nextButton");
    // Input is blocked between the two menus, while the castle is being unveiled.
    EXPECT_TRUE(IsBlocked());
    player.Until("NewCastleRewardMenu");
    player.Tap("NewCastleRewardMenu/nextButton");
    EXPECT_EQ(Play::OpenMenus(), Names{});
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
