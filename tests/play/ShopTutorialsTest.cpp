/*
 * Plays the shop's lessons on a saved kingdom by tapping what a player would tap, then checks the
 * wallet, the completed lessons and the purchases. The long test finishes a chapter for the shop's
 * lesson and three more for the trader's, and passes from there straight into the lesson on time
 * warps. Its purchases and free gifts come last and rely on what the lessons left, such as a free
 * time warp claimed shortly before. The two short tests start the time-warp lesson directly and
 * leave its advert early, with the shop left open in one and closed in the other.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/features/shop/IAPItemsState.h"
#include "game/features/shop/ShopMenu.h"
#include "game/lessons/TutorialManager.h"
#include "game/lessons/TutorialState.h"
#include "game/progression/offline/OfflineFormulas.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"

#include "apps/brindlemark-play/Reach.h"
#include "game/core/save/Persistence.h"
#include "game/variables/SharedAssets.h"
#include "story/StoryTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using UI::ShopMenu;

// Waited after a claim made without a ticket, so that the advert has run and paid before the
// wallet is read.
constexpr double AdvertSeconds = 5.5;

// A kingdom in chapter 2 whose revenue is ready for three chapters more and nearly for its first offering, with gems
// saved up. The castle's tutorial and the offering's, which start with the shop's and the time warps', are marked as
// met: each has its own test.
struct ShopTutorialsTest : StoryTest {
    ShopTutorialsTest() : StoryTest("shop") { Do("enter"); }

    static Inventory& Wallet() { return Blackboard::Inventory(); }
    static bool IsCompleted(const std::string& id) { return Blackboard::TutorialManager().state->IsCompleted(id); }
    static IAPItemsState& Bought() { return *AppState::Instance().iapItemsState; }

    // The pause comes before the tap and gives the previous step time to settle. Nothing is waited
    // for afterwards, so a check right after Tap sees the state of that moment.
    void Tap(std::string_view path) {
        player.Wait(0.6);
        player.Tap(path);
    }

    // The time-warp lesson's claim, with no ticket to skip the advert, which the player closes before it pays.
    void ClaimTheLessonsFreeTimeWarpThroughAnAdvertClosedEarly() {
        SharedAssets::Flag("unlockMenuShop").Set(true);
        Blackboard::TutorialManager().ShowTutorial("Tutorial Timewarp", true);
        player.Wait(0.5);
        ReadToTheEnd();
        // Zeroed after the reading, since by then a ticket is in the wallet, as the long test
        // checks. Left there, it would skip the advert that is to be closed.
        Wallet().skipAdsTicket().Set(0);
        FollowFinger();
        Tap("freeTimewarp/claimButton");
        Tap("AdvertCard/closeButton");
    }

    // As the tutorial asks: the story through, then whatever the finger points at.
    void FollowFinger() {
        ReadToTheEnd();
        player.Wait(0.6);
        Object* target = Play::TutorialTarget();
        // A failure here leaves this helper before the null target is used, but the test that
        // called it goes on with its next step.
        ASSERT_NE(target, nullptr);
        ExpectTheFingerInSight();
        player.Tap(*target);
    }

    // Each purchase outlasts a crash that follows it at once, and is not made twice by it.
    void CrashAndReturn() {
        Do("crash");
        Do("enter");
        BackToTheShop();
    }

    // Past the earnings of the time away.
    void BackToTheShop() {
        player.Wait(1.5);
        // Reached after a crash and after a spell away alike, so the menus and the store tab are
        // tapped just where they are needed.
        if (IsActive("OfflineCoinsMenu")) Tap("OfflineCoinsMenu/closeButton");
        if (IsActive("GameRewardsMenu")) Tap("GameRewardsMenu/closeButton");
        if (!ShopMenu::IsOpen()) Tap("storeTab");
    }

    // Buys a warp for 240 gems and a booster for 150. No item may have been bought before, and the
    // multiplier must still stand at 1.
    void BuyWithGems() {
        const double gems = Wallet().gems().Value();
        std::vector<double> given;
        Wallet().OnGive().Subscribe(Forever(), [&given](const Transaction& gift) {
            if (gift.type == TransactionType::Coins) given.push_back(gift.amount);
        });
        Tap("timewarp_8h/buyButton");
        // Worked out between the two taps, so that the sum is the one due at the moment of
        // purchase. Clearing the list then drops gifts made before the confirmation.
        const double pays = Formula::CalculateTimeWarpCoins(Blackboard::OfflineCoins(), 8).baseValue;
        given.clear();
        Tap("IAPConfirmationMenu/yesButton");
        // Counts the gifts that equal the warp's sum. With 900 due, gifts of 12, 900 and 7 pass,
        // while 900 given twice fails.
        EXPECT_EQ(std::ranges::count(given, pays), 1) << "beside what the mayors collected meanwhile";
        CrashAndReturn();
        EXPECT_EQ(Wallet().gems().Value(), gems - 240);
        EXPECT_EQ(Bought().purchasedItems, std::vector<std::string>{"timewarp_8h"});

        EXPECT_EQ(Blackboard::Global().itemsMultiplier.Value(), 1);
        Tap("booster_charter/buyButton");
        Tap("IAPConfirmationMenu/yesButton");
        EXPECT_EQ(Blackboard::Global().itemsMultiplier.Value(), 1.5);
        Tap("GameRewardsMenu/closeButton");
        CrashAndReturn();
        EXPECT_EQ(Blackboard::Global().itemsMultiplier.Value(), 1.5);
        EXPECT_EQ(TextAt("currentMultiplierText"), "x1.5");
        // The warp's 240 and the booster's 150 make 390. A booster charged again after the crash
        // would make it 540.
        EXPECT_EQ(Wallet().gems().Value(), gems - 390);
    }

    void BuyGemPacks() {
        const double gems = Wallet().gems().Value();
        Tap("gems_purse/buyButton");
        Tap("IAPOfferGemsMenu/buyButton");
        Tap("StoreSheet/acceptButton");
        EXPECT_EQ(Wallet().gems().Value(), gems + 500);
        CrashAndReturn();
        EXPECT_EQ(Wallet().gems().Value(), gems + 500);
        // In the long test the warp and the booster were bought before this, yet the purse is the
        // first: items paid for with gems do not fill this field.
        EXPECT_EQ(Bought().firstPurchasedItem, "gems_purse");

        Tap("gems_chest/buyButton");
        Tap("IAPOfferGemsMenu/buyButton");
        Tap("StoreSheet/closeButton");
        EXPECT_EQ(TextAt("purchaseFeedback/feedbackText"), "No sale: nothing was bought.");
        EXPECT_EQ(Wallet().gems().Value(), gems + 500);
    }

    // Free gems rest for four hours, the free time warp for eight.
    void ClaimTheFreeGiftsTwice() {
        for (int round = 0; round < 2; ++round) {
            const double gems = Wallet().gems().Value();
            Tap("freeGems/claimButton");
            player.Wait(AdvertSeconds);
            EXPECT_EQ(Wallet().gems().Value(), gems + 5);
            Tap("GameRewardsMenu/closeButton");
            if (round == 0) {
                EXPECT_FALSE(IsActive("freeTimewarp/claimButton")) << "claimed in its tutorial";
                // 14460 seconds are four hours and a minute, just past the rest of the free gems.
                Do("away 14460");
                BackToTheShop();
            }
        }
        // Some four hours after its claim the warp must still be resting. The next 14460 seconds
        // bring the total to 28920, two minutes past its eight hours of 28800.
        EXPECT_FALSE(IsActive("freeTimewarp/claimButton"));
        Do("away 14460");
        BackToTheShop();
        const double coins = Wallet().coins().Value();
        Tap("freeTimewarp/claimButton");
        player.Wait(AdvertSeconds);
        EXPECT_GT(Wallet().coins().Value(), coins);
    }

    void FinishChapter() {
        Tap("playerLevelView/button");
        Tap("ChapterMenu/button");
        player.Until("ChapterIntro");
        ReadToTheEnd();
        player.Wait(1);
        // The target menu is optional. If none is up a second after the intro is read, the chapter
        // counts as finished and the closing wait is skipped.
        if (!IsActive("ChapterTargetMenu")) return;
        player.Wait(1);
        Tap("ChapterTargetMenu/button");
        player.Wait(2.8);
    }
};

TEST_F(ShopTutorialsTest, TheShopTheTraderAndTheTimeWarpsAreTaughtInTurn) {
    EXPECT_FALSE(IsActive("storeTab/icon"));
    FinishChapter();
    FollowFinger();
    EXPECT_TRUE(ShopMenu::IsOpen());
    EXPECT_FALSE(IsActive("traderSection")) << "the trader shows himself later";
    ReadToTheEnd();
    player.Wait(1);
    EXPECT_TRUE(IsCompleted("Tutorial Shop"));
    player.Back();
    Tap("storeTab");
    player.Wait(1);
    EXPECT_FALSE(IsActive("traderSection"));
    EXPECT_FALSE(IsActive("dialogue/Open No Ads Active")) << "no word of a show that cannot be watched yet";

    player.Back();
    // The call further up took the kingdom from chapter 2 to 3, and these three take it to 6.
    for (int chapter = 4; chapter <= 6; ++chapter) FinishChapter();
    FollowFinger();
    ReadToTheEnd();
    player.Wait(1);
    EXPECT_EQ(TextAt("watchButton/label"), "Free");
    FollowFinger();
    // The trader's first show needs no advert: the watch is counted although no advert card came
    // up.
    EXPECT_EQ(Blackboard::VideoBonus().TotalWatch().Value(), 1);
    EXPECT_FALSE(IsActive("AdvertCard"));
    player.Wait(1);
    EXPECT_FALSE(IsCompleted("Tutorial Trader")) << "it shows the free time warp, which stands with his show";
    EXPECT_FALSE(IsActive("timeWarpSection")) << "the warps for sale come later";
    EXPECT_EQ(Play::TutorialTarget(), &Find("freeTimewarp/claimButton"));
    ExpectTheFingerInSight();
    const double before = Wallet().coins().Value();
    Tap("freeTimewarp/claimButton");
    player.Wait(AdvertSeconds);
    player.Until("TimewarpFeedbackMenu");
    EXPECT_GT(Wallet().coins().Value(), before);
    EXPECT_FALSE(IsCompleted("Tutorial Trader")) << "it waits for the flash";
    player.Tap("TimewarpFeedbackMenu/closeButton");
    player.Wait(1);
    EXPECT_TRUE(IsCompleted("Tutorial Trader"));
    EXPECT_EQ(Blackboard::TutorialManager().state->activeTutorial.Value(), "Tutorial Timewarp")
        << "the warp's coins bring the first offering within reach, and with it the lesson on the warps for sale";
    ReadToTheEnd();
    EXPECT_EQ(Wallet().skipAdsTicket().Value(), 1);
    FollowFinger();
    const double coins = Wallet().coins().Value();
    const std::string shown = TextAt("freeTimewarp/rewardText");
    ExpectTheWordsToStay("ShopMenu/dialogue");
    EXPECT_EQ(Play::TutorialTarget(), &Find("freeTimewarp/claimButton")) << "the lit entry says what it is for";
    Tap("freeTimewarp/claimButton");
    EXPECT_EQ(Wallet().skipAdsTicket().Value(), 0) << "the ticket stood in for the advert";
    EXPECT_GT(Wallet().coins().Value(), coins);
    // The flash is left alone here, and the rewards follow it. The next test taps it away and gets
    // no rewards menu.
    player.Until("GameRewardsMenu");
    EXPECT_FALSE(IsCompleted("Tutorial Timewarp")) << "it waits for the rewards";
    Tap("GameRewardsMenu/closeButton");
    ReadToTheEnd();
    player.Wait(1);
    EXPECT_TRUE(IsCompleted("Tutorial Timewarp"));
    EXPECT_TRUE(IsActive("dialogue/Tutorial 4"));

    // The order counts. The gem purchases expect an empty list of bought items, and the free gifts
    // expect the time warp to be resting since the claim above.
    BuyWithGems();
    BuyGemPacks();
    ClaimTheFreeGiftsTwice();
}

// An advert that is left before its end pays nothing, and the step asks for the claim again.
TEST_F(ShopTutorialsTest, TheFreeTimeWarpIsAskedForAgainAfterAnAdvertThatPaidNothing) {
    ClaimTheLessonsFreeTimeWarpThroughAnAdvertClosedEarly();
    Tap("GeneralErrorMenu/button");
    player.Wait(0.5);
    EXPECT_TRUE(IsBlocked());
    EXPECT_THAT(Play::TappableButtons(), testing::Contains(&Find("freeTimewarp/claimButton")));

    // Its flash, tapped away, opens no rewards, so they are not waited for.
    Tap("freeTimewarp/claimButton");
    // The ticket count is still 0, so this claim has to sit through its advert before the flash
    // appears.
    player.Until("TimewarpFeedbackMenu");
    player.Tap("TimewarpFeedbackMenu/closeButton");
    player.Wait(1);
    EXPECT_FALSE(IsActive("GameRewardsMenu"));
    ReadToTheEnd();
    player.Wait(1);
    EXPECT_TRUE(IsCompleted("Tutorial Timewarp"));
    EXPECT_TRUE(Blackboard::Persistence().isSaveAllowed);
}

// The shop may be gone by the time the advert's error is read: there is nothing left to point at, and the lesson goes
// on.
TEST_F(ShopTutorialsTest, AFreeTimeWarpLessonWhoseShopClosedDuringAFailedAdvertGoesOn) {
    ClaimTheLessonsFreeTimeWarpThroughAnAdvertClosedEarly();
    // Must come before the error menu is tapped, or the lesson would find the claim button still
    // there.
    ShopMenu::Close();
    Tap("GeneralErrorMenu/button");
    player.Wait(3);
    ReadToTheEnd();
    player.Wait(1);
    EXPECT_TRUE(IsCompleted("Tutorial Timewarp"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
