/*
 * Plays the two mayor tutorials on the real scene, from the coins that let them begin to the hire
 * and the release of the district's row. A test first sets the coins and the "unlockMayorBuy"
 * flag, then asks for a tutorial with Show and follows the finger from control to control. The
 * coins come first because a tutorial that lacks them stays waiting and the finger has nothing to
 * point at. Purchases are read back from the upgrade manager, so a tap that only looked right
 * would not pass.
 */
#include "engine/ui/Button.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/views/DistrictItemMayorView.h"
#include "game/economy/upgrades/UpgradeCollection.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/economy/upgrades/menus/UpgradeMenu.h"
#include "game/lessons/presentation/TutorialGuyMenu.h"
#include "game/variables/SharedAssets.h"
#include "play/tutorials/LessonTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

struct MayorTutorialsTest : LessonTest {
    // Runs after the base has entered the game. The flag is cleared so that the first tutorial can
    // be seen to set it by itself.
    MayorTutorialsTest() {
        DistrictAt(0).LevelUp(5);
        DistrictAt(1).LevelUp(5);
        SharedAssets::Flag("unlockMayorBuy").Set(false);
    }

    static UpgradeCollection& Mayors() { return *Blackboard::UpgradeManager().mayor; }
    static bool IsHired(int row) { return Mayors().IsPurchased(*Mayors().items.at(row)); }
    // Tries the threshold from both sides: with 1000 it gives 999 coins, sees nothing begin for a
    // second, then gives 1000. Show is not called again, so the request must have stayed waiting
    // and been woken by the coins.
    void ExpectToBeginAt(const std::string& tutorial, double coins) {
        Blackboard::Inventory().coins().Set(coins - 1);
        Show(tutorial);
        player.Wait(1);
        EXPECT_FALSE(Blackboard::TutorialManager().HasActiveTutorial());
        Blackboard::Inventory().coins().Set(coins);
        player.Wait(0.2);
        EXPECT_TRUE(IsRunning(tutorial));
    }

    static Button& Portrait() { return *Find("district_001/mayorItem").Get<DistrictItemMayorView>().mayorButton; }
};

TEST_F(MayorTutorialsTest, TheFirstBeginsAtAThousandCoins) {
    ExpectToBeginAt("Tutorial Mayor", 1000);
}

TEST_F(MayorTutorialsTest, TheSecondBeginsOnlyWhenItsDearerMayorCanBeHired) {
    SharedAssets::Flag("unlockMayorBuy").Set(true);
    // The price is taken from the row itself, so the test follows a change of the upgrade's cost.
    ExpectToBeginAt("Tutorial Second Mayor", Mayors().items.at(1)->UpgradeCost());
}

// The hire opens the card's way to the mayors, and the row is given back as it was, the portrait now shut.
TEST_F(MayorTutorialsTest, TheFirstMayorIsHiredByTaps) {
    Blackboard::Inventory().coins().Set(1000);
    Show("Tutorial Mayor");
    EXPECT_TRUE(SharedAssets::Flag("unlockMayorBuy").Value()) << "its first words open the cards";
    PressWhatIsPointedAt("district_001/mayorButton");
    PressWhatIsPointedAt("district_001/mayorBuyButton");
    EXPECT_TRUE(IsHired(0));
    // The advisor comes some time after the hire. The assertion ends the test if he has not, since
    // the tap below needs his button.
    player.Wait(3.6);
    ASSERT_TRUE(TutorialGuyMenu::IsOpen());
    player.Tap("TutorialGuyMenu/okayButton");
    ReadToTheEnd();
    EXPECT_TRUE(UpgradeMenu::IsOpen()) << "the story has opened the upgrades";
    PressWhatIsPointedAt("kingdomTab");
    ReadUntilCompleted("Tutorial Mayor");
    EXPECT_TRUE(IsActive("district_001/upgradeButton"));
    EXPECT_FALSE(Portrait().interactable.Value());
    EXPECT_TRUE(Find("district_001/mayorItem").Get<DistrictItemMayorView>().autoHide);
}

// A mayor hired before the tutorial leaves nothing to press on the card: the steps about it pass, and the portrait
// stays shut.
TEST_F(MayorTutorialsTest, AMayorHiredBeforehandIsNotTaughtAgain) {
    SharedAssets::Flag("unlockMayorBuy").Set(true);
    Blackboard::Inventory().coins().Set(1000);
    Mayors().Purchase(*Mayors().items.at(0));
    // The purchase is made with coins in hand, which are then taken away, so that coins cannot be
    // what lets the tutorial begin.
    Blackboard::Inventory().coins().Set(0);
    ASSERT_TRUE(IsHired(0));

    Show("Tutorial Mayor");
    EXPECT_TRUE(IsRunning("Tutorial Mayor")) << "a hired mayor needs no coins";
    PressWhatIsPointedAt("kingdomTab");
    ReadUntilCompleted("Tutorial Mayor");
    EXPECT_FALSE(TutorialGuyMenu::IsOpen());
    EXPECT_FALSE(Portrait().interactable.Value());
    EXPECT_TRUE(IsActive("district_001/upgradeButton"));
}

TEST_F(MayorTutorialsTest, TheSecondMayorIsHiredByTapsWithoutTheAdvisor) {
    SharedAssets::Flag("unlockMayorBuy").Set(true);
    Blackboard::Inventory().coins().Set(6000);
    Show("Tutorial Second Mayor");
    PressWhatIsPointedAt("district_002/mayorButton");
    PressWhatIsPointedAt("district_002/mayorBuyButton");
    EXPECT_TRUE(IsHired(1));
    ReadUntilCompleted("Tutorial Second Mayor");
    EXPECT_FALSE(TutorialGuyMenu::IsOpen());
    EXPECT_TRUE(IsActive("district_002/upgradeButton"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
