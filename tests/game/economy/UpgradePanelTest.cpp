/*
 * Plays the upgrade screens as a user would, by tapping paths in the interface and waiting for it
 * to settle. The tests set the coins, heirlooms and feature flags, tap, and then compare the
 * visible rows, badges and buttons with the list of purchased Ids. Several of them leave a screen
 * and open it again, to show that its state is rebuilt properly. Costs are read from the upgrade
 * collections, so the tests do not depend on the prices in the data.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/economy/upgrades/menus/UpgradeMenu.h"
#include "game/root/Blackboard.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UpgradePanelTest : public PlayTest {
protected:
    UpgradePanelTest() {
        Do("enter");
        // Set once the game has been entered. Without these flags the menu and its renovation tab
        // would not be open to the tests.
        for (const char* flag : {"unlockMenuUpgrade", "unlockUpgradeRenovation"}) SharedAssets::Flag(flag).Set(true);
    }

    static UpgradeCollection& Renovations() { return *Blackboard::UpgradeManager().renovation; }
    static UpgradeCollection& Heirlooms() { return *Blackboard::UpgradeManager().heirloomUpgrade; }
    static double RenovationCost(int index) { return Renovations().items[index]->UpgradeCost(); }
    // Purchases of all kinds share one list, so heirloom upgrades and mayors show up here too, in
    // the order they were bought.
    static const std::vector<std::string>& Bought() { return Renovations().PurchasedItems(); }
    static void SetCoins(double coins) { Blackboard::Inventory().coins().Set(coins); }
    static bool CanBuy(const std::string& row) { return Find(row + "/upgradeButton").Get<Button>().IsInteractable(); }

    // The wait lets transitions finish before anything is checked. Where a test must see the
    // moment right after a tap, it calls player.Tap directly.
    void Tap(std::string_view path) {
        player.Tap(path);
        player.Wait(0.6);
    }
};

TEST_F(UpgradePanelTest, ARowAndTheBadgesFollowTheCoins) {
    Tap("upgradesTab");
    EXPECT_EQ(TextAt("renovation_001/upgradeTitle"), "Finer Furrows 1");
    EXPECT_EQ(TextAt("renovation_001/upgradeDesc"), "Turnip Field: profit x3");

    // Exactly the cost is enough and one coin less is not. The return to false shows that the
    // button and both badges also go off again.
    for (const bool isCovered : {false, true, false}) {
        SetCoins(RenovationCost(0) - (isCovered ? 0 : 1));
        EXPECT_EQ(CanBuy("renovation_001"), isCovered);
        EXPECT_EQ(IsActive("renovationTab/badge"), isCovered);
        EXPECT_EQ(IsActive("upgradesTab/notifItem"), isCovered);
    }
}

TEST_F(UpgradePanelTest, OnePressBuysOneRowAlsoAfterReopening) {
    SetCoins(RenovationCost(3));
    Tap("upgradesTab");
    // Opening the menu a second time must not connect the buttons twice, or the one press below
    // would act twice.
    player.Back();
    EXPECT_FALSE(IsActive("UpgradeMenu"));

    Tap("upgradesTab");
    EXPECT_FALSE(IsActive("renovation_009"));
    Tap("renovation_002/upgradeButton");
    EXPECT_THAT(Bought(), ElementsAre("renovation_002"));
    EXPECT_FALSE(IsActive("renovation_002"));
    // The bought row leaves the list and makes room for one that did not fit before.
    EXPECT_TRUE(IsActive("renovation_009"));
}

TEST_F(UpgradePanelTest, QuickBuyAppearsWithItsFlagAndEmptiesTheList) {
    Tap("upgradesTab");
    EXPECT_FALSE(IsActive("quickBuyView"));
    Tap("kingdomTab");

    // The flag is set while the menu is closed, and the view appears the next time it opens.
    SharedAssets::Flag("unlockQuickbuy").Set(true);
    Tap("upgradesTab");
    EXPECT_FALSE(CanBuy("quickBuyView"));
    // Just enough for the first two rows, so quick buy must take both in order and stop.
    SetCoins(RenovationCost(0) + RenovationCost(1));
    Tap("quickBuyView/upgradeButton");
    EXPECT_THAT(Bought(), ElementsAre("renovation_001", "renovation_002"));

    // More coins than the whole list costs, so no row is left to buy and the badge has nothing to
    // announce.
    SetCoins(1e300);
    Tap("quickBuyView/upgradeButton");
    EXPECT_FALSE(IsActive("renovationView/items/upgradeButton"));
    EXPECT_FALSE(CanBuy("quickBuyView"));
    EXPECT_FALSE(IsActive("upgradesTab/notifItem"));
}

TEST_F(UpgradePanelTest, ADearHeirloomUpgradeAsksFirst) {
    Tap("upgradesTab");
    // Before its flag is set the tab cannot be tapped, and the command reports this by throwing.
    EXPECT_THROW(Do("tap heirloomTab"), std::runtime_error);
    SharedAssets::Flag("unlockUpgradeHeirloom").Set(true);
    // At thirty times the first cost, the first upgrade is bought at once, while the second is
    // dear enough to need a confirmation.
    Blackboard::Inventory().freeHeirloom().Set(Heirlooms().items[0]->UpgradeCost() * 30);
    Tap("heirloomTab");
    EXPECT_EQ(TextAt("heirloom_003/upgradeTitle"), "Family Silver II");

    int chimes = 0;
    Scope listening;
    Audio::Current().OnPlayed().Subscribe(listening.Begin(),
                                          [&](const std::string& name) { chimes += name == "effect_purchase"; });
    const Particles& sparkle = Find("heirloom_002/sparkle").Get<Particles>();
    player.Tap("heirloom_002/upgradeButton");
    // Checked before any waiting, because an effect that started too early could be over after 0.6
    // s.
    EXPECT_FALSE(sparkle.IsAlive());
    player.Wait(0.6);
    Tap("noButton");
    EXPECT_THAT(Bought(), IsEmpty());
    EXPECT_EQ(chimes, 0);
    Tap("heirloom_001/upgradeButton");
    // Looked up again, because row 002 moves up when row 001 leaves the list and may be shown by
    // another object than before.
    const Particles& movedUp = Find("heirloom_002/sparkle").Get<Particles>();
    Tap("heirloom_002/upgradeButton");
    player.Wait(2);
    // Tapped without the usual wait, so that the sparkle is still alive when it is checked. The
    // two chimes stand for the two completed purchases, and the declined one added none.
    player.Tap("yesButton");
    EXPECT_TRUE(movedUp.IsAlive());
    EXPECT_EQ(chimes, 2);
    player.Wait(0.6);
    EXPECT_THAT(Bought(), ElementsAre("heirloom_001", "heirloom_002"));

    Tap("kingdomTab");
    Tap("upgradesTab");
    // Opening the menu again starts on the renovations and not on the tab that was used last.
    EXPECT_TRUE(IsActive("renovationView"));
    EXPECT_FALSE(IsActive("heirloomCollectionView"));
}

TEST_F(UpgradePanelTest, EnteringAStateReplaysTheBubble) {
    Tap("upgradesTab");
    player.Wait(5);
    // After some seconds the bubble has shrunk away, so the scale of 1 further down can come only
    // from the new state.
    EXPECT_NEAR(Find("UpgradeMenu/bubbleText").scale.x, 0, 0.001);

    UI::UpgradeMenu::Instance()->stateMachine->SetState("Tutorial 1");
    player.Wait(1);
    EXPECT_NEAR(Find("UpgradeMenu/bubbleText").scale.x, 1, 0.001);
    EXPECT_THAT(TextAt("UpgradeMenu/bubbleText"), testing::StartsWith("These are renovations"));
}

TEST_F(UpgradePanelTest, TheSecondaryScreensBuyWithoutAsking) {
    // The purchase takes all the heirlooms. In the upgrade menu a dear one asks first, but here it
    // goes through on the first tap and leaves 0.
    Blackboard::Inventory().freeHeirloom().Set(Heirlooms().items[0]->UpgradeCost());
    Do("open HeirloomUpgradeMenu");
    Tap("heirloom_001/upgradeButton");
    EXPECT_EQ(TextAt("freeHeirloomText"), "Free Heirloom : 0");
    Tap("HeirloomUpgradeMenu/closeButton");

    SetCoins(Blackboard::UpgradeManager().mayor->items[0]->UpgradeCost());
    Do("open MayorMenu");
    Tap("mayor_001/upgradeButton");
    EXPECT_TRUE(IsActive("mayor_001/assignedItem"));
    // The coins covered exactly the first mayor, so nothing is left for the second.
    EXPECT_FALSE(CanBuy("mayor_002"));
    EXPECT_THAT(Bought(), ElementsAre("heirloom_001", "mayor_001"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
