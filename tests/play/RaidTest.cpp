#include "game/core/wallet/Inventory.h"
#include "game/features/armyraid/ArmyAdsActionMenu.h"
#include "game/features/armyraid/ArmyAdsController.h"
#include "game/root/Blackboard.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/NotificationMenu.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// A raid of the kingdom in its sixth chapter, where weasels come two minutes after the start.
struct RaidTest : PlayTest {
    RaidTest() : PlayTest(StartGame, {}, "middle") {
        Do("enter");
        Do("until armyAds/fightButton 130");
    }

    static ArmyAdsController& Raid() { return ArmyAdsController::Instance(); }
    static double Coins() { return Blackboard::Inventory().coins().Value(); }

    void Fight() {
        player.Tap("armyAds/fightButton");
        Do("until dialogueButton 3");
        player.Tap("SequenceSystem/skipButton");
        Do("until ArmyAdsMenu 3");
        player.Wait(1);
        player.Tap("ArmyAdsMenu/fightButton");
        Do("until ArmyAdsActionMenu 2");
    }
};

// A tutorial's begin closes every menu: the raid is then declined, not left started with its notification hidden.
TEST_F(RaidTest, AScreenPutAwayBeforeTheFirstTapDeclinesTheRaid) {
    Fight();
    ASSERT_EQ(Raid().State(), RaidState::Waiting);
    MenuManager::Instance().CloseAllMenus();
    player.Wait(0.1);
    EXPECT_EQ(Raid().State(), RaidState::Idle);
    EXPECT_FALSE(Raid().initiated);
    EXPECT_FALSE(Raid().content->IsActive());

    Do("until armyAds/fightButton 140");
    EXPECT_EQ(Raid().State(), RaidState::Offered);
}

// Put away after the first tap, the screen no longer takes taps, the countdown runs out all the same, and what the
// raid paid is shown once the screen is uncovered.
TEST_F(RaidTest, TheCountdownOutlivesTheScreenAndTapsPayOnlyWhileItRuns) {
    Fight();
    player.Tap("tapButton");
    const double paid = Blackboard::Inventory().coins().Value();
    NotificationMenu::Open("A messenger is at the gate.", {});
    player.Wait(16);
    EXPECT_EQ(Raid().State(), RaidState::Over);
    EXPECT_FALSE(Raid().Tap());
    EXPECT_TRUE(ArmyAdsActionMenu::IsOpen());
    player.Back();
    player.Wait(0.5);
    EXPECT_FALSE(ArmyAdsActionMenu::IsOpen());
    EXPECT_TRUE(IsActive("GameRewardsMenu"));
    EXPECT_EQ(Raid().State(), RaidState::Idle);
    EXPECT_GE(Coins(), paid);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
