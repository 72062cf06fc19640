/*
 * Plays the offering, which trades a kingdom's progress or its gems for heirlooms, from the hall
 * to the reward popup and back to the map. The fixture brings the kingdom to one known state and
 * saves it. Tests then compare snapshots of level, heirlooms and gems taken before and after. They
 * cover the advert's bonus, refusals, leaving by the back key or the tabs, interruptions and
 * crashes, and the older screens that end in the same reward popup.
 */
#include <gmock/gmock.h>

#include "engine/ui/ScrollView.h"
#include "game/core/save/Persistence.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/progression/rebuild/offering/OfferingPopupAdsMenu.h"
#include "game/progression/rebuild/older/RebuildConfirmMenu.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/tutorials/presentation/TutorialPanels.h"
#include "game/ui/popups/CreditsMenu.h"
#include "game/variables/SharedAssets.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The names of the two buttons double as the kind of offering: tests pass them to Choose, and the
// crash test tells them apart by address.
constexpr char WithReset[] = "confirmOfferingButton";
constexpr char WithoutReset[] = "confirmOfferingWithoutResetButton";

// A snapshot of what an offering may change, compared as a whole so that a test also notices a
// change it did not expect.
struct Kingdom {
    int level;  // of the first district
    double heirlooms;
    double gems;

    bool operator==(const Kingdom&) const = default;

    // GoogleTest finds this by the argument's type, and a failed comparison then prints the three
    // values in words.
    friend void PrintTo(const Kingdom& kingdom, std::ostream* out) {
        *out << "level " << kingdom.level << ", " << kingdom.heirlooms << " heirlooms, " << kingdom.gems << " gems";
    }
};

// A kingdom that has earned 300 heirlooms, and has just the gems to keep itself.
struct OfferingTest : PlayTest {
    OfferingTest() {
        Do("enter");
        // The time warps are taught when an offering first pays: these tests are of the offering alone.
        Blackboard::TutorialManager().state->completedTutorials.emplace_back("Tutorial Timewarp");
        Prosper();
    }

    // Can be called again at any level up to 5, as the crash test does: LevelUp gets the
    // difference, for instance 5 after a reset to level 0 and 0 when the level is already 5. The
    // closing save makes this the state that a crash falls back to when no offering was confirmed.
    void Prosper() {
        Blackboard::DistrictManager().districts[0]->LevelUp(5 - Now().level);
        Wallet().claimedHeirloom().Set(0);
        Wallet().freeHeirloom().Set(0);
        Wallet().gems().Set(Price());
        // Going through 0 makes the next line a real change even when the revenue already stands
        // at 4e15.
        Earn(0);
        Earn(4e15);
        Blackboard::Persistence().SyncFile();
        player.Wait(0.5);
    }

    static Inventory& Wallet() { return Blackboard::Inventory(); }
    static double Price() { return IAPItemsEditor::Instance().rebuildNoResetPrice; }
    static void Earn(double inAll) { Blackboard::PlayerJourney().lifetimeRevenue().Set(inAll); }

    // What Prosper leaves behind; keep the two in step.
    static Kingdom Untouched() { return {5, 0, Price()}; }
    // Looks everything up afresh, so it also holds after a crash or restart within a test.
    static Kingdom Now() {
        return {Blackboard::DistrictManager().districts[0]->level.Value(), Wallet().freeHeirloom().Value(),
                Wallet().gems().Value()};
    }

    void Tap(std::string_view path, double seconds = 0.5) {
        player.Tap(path);
        player.Wait(seconds);
    }

    void EnterHall() { Tap("rebuildTab", 2.2); }

    void Choose(const char* kind) {
        EnterHall();
        Tap("offeringButton");
        Tap(kind);
    }

    // Besides the amount, this checks that the reward popup is the one menu left open: the hall
    // and the offering's popups must have closed by then. The popup stays open for the caller to
    // put away.
    void ExpectReward(const char* heirlooms) {
        player.Until("RebuildRewardMenu");
        EXPECT_THAT(Play::OpenMenus(), ElementsAre("RebuildRewardMenu"));
        EXPECT_EQ(TextAt("RebuildRewardMenu/heirloomText"), heirlooms);
        player.Wait(0.5);
    }

    // An empty menu list alone would not show that the map can be used, so this also drags it by
    // 200 units. The comparison is strict: if something swallows the drag, the position stays
    // equal and the check fails.
    void ExpectMapTakesInput() {
        EXPECT_THAT(Play::OpenMenus(), IsEmpty());
        auto& map = Find("scrollMap").Get<ScrollView>();
        const float before = map.NormalizedPosition();
        player.Drag({540, 1200}, {540, 1000});
        EXPECT_LT(map.NormalizedPosition(), before);
    }
};

TEST_F(OfferingTest, WithResetTradesTheKingdomForHeirlooms) {
    EXPECT_TRUE(IsActive("rebuildTab/notifItem"));
    Choose(WithReset);
    EXPECT_EQ(TextAt("heirloomAfter"), "300");
    // 2% of income for each heirloom: 300 * 2 = 600.
    EXPECT_EQ(TextAt("incomeAfter"), "600%");
    Tap("OfferingPopupAdsMenu/skipButton");
    EXPECT_FALSE(IsActive("rebuildTab/notifItem"));

    ExpectReward("300");
    EXPECT_EQ(TextAt("totalBonusProfitText"), "600%");
    Tap("RebuildRewardMenu/confirmButton");
    // The first district falls to level 0, so it has to be bought again, which the tap below does.
    // The gems are not touched.
    EXPECT_EQ(Now(), (Kingdom{0, 300, Price()}));
    ExpectMapTakesInput();
    Tap("district_001/buyButton");
    EXPECT_EQ(Now().level, 1);

    EnterHall();
    EXPECT_EQ(TextAt("currentHeirloom"), "300");
    EXPECT_TRUE(IsActive("cannotOfferingPanel"));
    EXPECT_FALSE(IsActive("offeringButton") || IsActive("offeringImage"));
}

TEST_F(OfferingTest, OnlyAnAdvertWatchedToItsEndAddsTheBonus) {
    Choose(WithReset);
    // A fifth of the 300, which makes the 360 expected once the advert is watched to its end.
    EXPECT_EQ(TextAt("bonusHeirloomText"), "60");
    Tap("adsButton", 1);
    // Closed after about a second, before the advert is over: an error popup follows and nothing
    // is paid, yet the offering can still be made.
    Tap("AdvertCard/closeButton", 1);
    Tap("GeneralErrorMenu/button");
    EXPECT_EQ(Now(), Untouched());

    Tap("adsButton");
    ExpectReward("360");
    // The reward popup is not tapped here. After a second away the heirlooms are in the wallet and
    // no menu is left open.
    player.Away(1);
    EXPECT_EQ(Now(), (Kingdom{0, 360, Price()}));
    ExpectMapTakesInput();
}

TEST_F(OfferingTest, WithoutResetCostsOnlyTheGems) {
    Choose(WithoutReset);
    Tap("OfferingPopupAdsMenu/skipButton");
    ExpectReward("300");
    player.Back();
    EXPECT_EQ(Now(), (Kingdom{5, 300, 0}));
    ExpectMapTakesInput();
}

TEST_F(OfferingTest, ARefusedOfferingCostsNothing) {
    Choose(WithoutReset);
    // Taken away after the choice, so that the refusal happens at the confirming step and not at
    // the button that led there.
    Wallet().gems().Set(Price() - 1);
    Tap("OfferingPopupAdsMenu/skipButton");
    EXPECT_EQ(Now(), (Kingdom{5, 0, Price() - 1}));
    EXPECT_THAT(Play::OpenMenus(), ElementsAre("OfferingMenu"));

    Tap("offeringButton");
    // With one gem too few the button cannot be tapped at all, which the player reports by
    // throwing.
    EXPECT_ANY_THROW(Tap(WithoutReset));
    player.Back();

    Wallet().gems().Set(Price());
    Tap("offeringButton");
    Tap(WithoutReset);
    // Without revenue the offering would pay nothing. It is refused with a logged error, and the
    // gems stay although there were enough of them.
    Earn(0);
    Tap("OfferingPopupAdsMenu/skipButton");
    EXPECT_TRUE(TestLog::TakeError("cannot rebuild"));
    EXPECT_EQ(Now(), Untouched());
}

TEST_F(OfferingTest, TheBackKeyAndTheTabsLeadOutUntilItIsConfirmed) {
    SharedAssets::Flag("unlockMenuUpgrade").Set(true);
    // The hall is given 2.2 seconds elsewhere, so the first three delays leave it while it is
    // still coming in and the last one after it has settled.
    for (const double seconds : {0.1, 1.0, 1.6, 2.5}) {
        Tap("rebuildTab", seconds);
        Tap("upgradesTab", 2);
        EXPECT_THAT(Play::OpenMenus(), ElementsAre("UpgradeMenu"));
        Tap("rebuildTab", seconds);
        player.Back();
        player.Wait(0.6);
        ExpectMapTakesInput();
    }

    Choose(WithReset);
    // From the top down: each press of the back key must close exactly one layer.
    for (const char* top : {"OfferingPopupAdsMenu", "OfferingPopupMenu", "OfferingMenu"}) {
        EXPECT_EQ(Play::OpenMenus().back(), top);
        player.Back();
    }
    EXPECT_EQ(Now(), Untouched());
    ExpectMapTakesInput();
}

TEST_F(OfferingTest, NothingInterruptsTheCeremony) {
    Choose(WithReset);
    // Tapped through the player directly, as the fixture's Tap would let half a second of the
    // ceremony pass unchecked.
    player.Tap("OfferingPopupAdsMenu/skipButton");
    // On each frame a tap on another tab must fail and the back key must not bring up the quit
    // question. The limit of 400 frames keeps a ceremony that never ends from hanging the test;
    // ExpectReward then fails.
    for (int round = 0; round < 400 && !IsActive("RebuildRewardMenu"); ++round) {
        ASSERT_ANY_THROW(player.Tap("kingdomTab"));
        player.Back();
        ASSERT_FALSE(IsActive("ConfirmationMenu")) << round;
        player.RunFrame();
    }
    ExpectReward("300");
}

TEST_F(OfferingTest, APopupThatOpensMeanwhileStrandsNoMenu) {
    Choose(WithReset);
    Tap("adsButton");
    // Opened while the advert is running. It has to remain beneath the reward popup, and two
    // presses of the back key must clear both.
    CreditsMenu::Open();
    player.Until("RebuildRewardMenu");
    EXPECT_THAT(Play::OpenMenus(), ElementsAre("CreditsMenu", "RebuildRewardMenu"));
    player.Back();
    player.Back();
    ExpectMapTakesInput();
}

TEST_F(OfferingTest, ACrashLeavesTheKingdomBeforeOrAfter) {
    for (const char* kind : {WithReset, WithoutReset}) {
        // This compares addresses, not text. It works because the loop's pointers come from these
        // same two arrays.
        const Kingdom after = kind == WithReset ? Kingdom{0, 300, Price()} : Kingdom{5, 300, 0};
        // The negative value stands for a crash with the offering chosen but not confirmed. From 0
        // on, it is the wait between confirming and crashing, and even 0 must already give the
        // finished result: the outcome is stored at the confirmation, not at the end of the
        // ceremony.
        for (const double seconds : {-1.0, 0.0, 2.0, 5.0, 7.5, 10.0}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(seconds));
            Choose(kind);
            const bool isConfirmed = seconds >= 0;
            if (isConfirmed) Tap("OfferingPopupAdsMenu/skipButton", seconds);
            Do("crash");
            Do("enter");
            EXPECT_EQ(Now(), isConfirmed ? after : Untouched());
            ExpectMapTakesInput();
            // Puts back the level, heirlooms and gems that the round has spent, and saves them for
            // the next one.
            Prosper();
        }
    }
}

TEST_F(OfferingTest, TheTutorialCanHoldThePanelBackAndSkipTheAdvert) {
    BoolVariable& isExplained = SharedAssets::Flag("tutorialRebuildCompleted");
    isExplained.Set(false);
    EnterHall();
    EXPECT_ANY_THROW(Tap("offeringButton"));

    isExplained.Set(true);
    // Raised after the flag is set, so that whatever answers it finds the explanation completed.
    SharedAssets::Event("onFadeInRebuildContent").Raise();
    player.Wait(0.6);
    Tap("offeringButton");
    player.Tap(WithReset);
    // Takes the place of a tap on the skip or advert button: the offering goes on to its reward
    // with no bonus.
    OfferingPopupAdsMenu::Instance()->SkipTutorial();
    ExpectReward("300");
}

TEST_F(OfferingTest, TheOlderScreenWarnsOnceAgainstAPoorOffering) {
    // A hundredth of the usual revenue pays a tenth of the heirlooms, 30 instead of 300, which is
    // few enough for the warning.
    Earn(4e13);
    Do("open RebuildMenu");
    player.Wait(2.2);
    // The first tap on rebuildButton leads to the warning, which takes two taps to read. Nothing
    // has changed after it, and the second tap on rebuildButton goes through.
    for (const char* button : {"confirmButton", "rebuildButton", "continueButton", "continueButton"}) {
        Tap(std::string("RebuildMenu/") + button, 0.6);
    }
    EXPECT_EQ(Now(), Untouched());
    Tap("RebuildMenu/rebuildButton");
    ExpectReward("30");
    player.Back();

    Do("open RebuildActionMenu");
    ExpectReward("120");
    player.Back();
    ExpectMapTakesInput();
}

// Its pages turn one by one; only the last one's button closes it, and the back key never does.
TEST_F(OfferingTest, TheOlderConfirmationExplainsTheOfferingPageByPage) {
    Earn(4e13);
    Do("open RebuildConfirmMenu");
    player.Wait(1);
    Tap("RebuildConfirmMenu/showTutorial", 1);
    EXPECT_TRUE(IsActive("TutorialRebuildMenu/dialogue1"));
    player.Back();
    player.Wait(0.5);
    for (const char* page : {"dialogue2", "dialogue3"}) {
        Tap("TutorialRebuildMenu/nextButton");
        EXPECT_TRUE(IsActive(std::string("TutorialRebuildMenu/") + page));
        EXPECT_FALSE(IsActive("TutorialRebuildMenu/dialogue1"));
    }
    // Two taps have turned to the third page; this third one closes the lesson and leaves the
    // confirmation open beneath it.
    Tap("TutorialRebuildMenu/nextButton");
    EXPECT_FALSE(TutorialRebuildMenu::IsOpen());
    EXPECT_TRUE(RebuildConfirmMenu::IsOpen());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
