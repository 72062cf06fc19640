/*
 * Plays the game by commands and taps to check what it pays for time spent away: the offer in the
 * popup, its cap, and its fate over a restart or a crash. The fixture buys a district and its
 * mayor and records their income per second as rate, the yardstick for the sums below. Most tests
 * go away and come back through Leave, read the offer from Waiting, then close the popup. Exact
 * payments are caught by CountPayments, which has to subscribe before the popup closes. Tests that
 * compare balances instead allow up to sixty seconds of income, since the district goes on earning
 * meanwhile.
 */
#include "game/core/format/CurrencyUtility.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/ui/menus/MenuManager.h"
#include "story/StoryTest.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr double Hour = 3600;

// A kingdom of one district with its mayor.
class TimeAwayTest : public StoryTest {
protected:
    // The wallet is filled before either purchase, and rate is read after both, so it holds the
    // income with the mayor at work and no video bonus running.
    TimeAwayTest() {
        Do("enter");
        UpgradeCollection& mayors = *Blackboard::UpgradeManager().mayor;
        Coins().Set(mayors.items[0]->UpgradeCost() * 2);
        Blackboard::DistrictManager().districts[0]->Buy();
        mayors.Purchase(*mayors.items[0]);
        rate = Blackboard::DistrictManager().GetTotalProfitPerSecond(true);
        player.Wait(3);
    }

    // Asks Blackboard afresh on each call, so no reference to the wallet has to outlive a restart
    // or a crash.
    static Reactive<double>& Coins() { return Blackboard::Inventory().coins(); }
    static const OfflineCoins& Waiting() { return Blackboard::OfflineCoins().offlineCoins(); }
    static bool IsPopupUp() { return IsActive("OfflineCoinsMenu"); }

    // The word in how is the command itself, "away", "restart" or "crash", and seconds is its
    // argument; a negative number sets the clock back. On return the game has been entered again,
    // so a test can look for the popup at once.
    void Leave(const std::string& how, double seconds) {
        Do(fmt::format("{} {}", how, seconds));
        Do("enter");
        player.Wait(0.5);
    }

    // After a start, the opening pan has waited for this.
    void Collect() {
        // Closing the popup by the back key pays the plain offer, as its close button does.
        player.Back();
        Do("enter");
    }

    // The trusted clock steps once a second, so the moment of leaving may be up to a second out.
    void ExpectOffer(double seconds) {
        // A failed ASSERT leaves only this helper, and the calling test goes on. The pay is
        // compared with the time the game recorded, not with the time asked for: if 3600 seconds
        // were recorded as 3599.4, the first check accepts the 0.6 and the second still expects
        // 3599.4 * rate closely.
        ASSERT_TRUE(IsPopupUp());
        EXPECT_NEAR(Waiting().elapsedTime.TotalSeconds(), seconds, 1);
        EXPECT_NEAR(Waiting().baseValue, Waiting().elapsedTime.TotalSeconds() * rate, 1e-4);
        EXPECT_EQ(TextAt("baseCollectionText"), CurrencyUtility::ToAnnotated(Waiting().baseValue));
    }

    // What is paid from now on, besides the district's own cycles.
    void CountPayments() {
        // The subscription lasts until the running engine ends, so a test that restarts the game
        // calls this again afterwards.
        paid = 0;
        Blackboard::Inventory().OnGive().Subscribe(
            counting.Begin(Engine::Current().UntilEnded()), [this](Transaction gain) {
                // District income is told from other gains by its amount alone: a gain equal to
                // the current profit of one cycle is left out of paid.
                if (gain.amount != Blackboard::DistrictManager().districts[0]->profit.Value()) paid += gain.amount;
            });
    }

    // The six seconds let the advert run to its end, which earns the reward; closing the card
    // early earns nothing.
    void WatchAdvert(std::string_view button) {
        player.Tap(button);
        player.Until("AdvertCard");
        player.Wait(6);
    }

    // Coins per second. Multiplying by it turns seconds away into coins, and dividing a gain by it
    // turns coins back into seconds.
    double rate = 0;
    double paid = 0;
    // Declared after paid and so destroyed before it, as the handler tied to this scope writes to
    // paid.
    Scope counting;
};

TEST_F(TimeAwayTest, AnHourIsPaidOnceAndNothingPastTheCap) {
    const double cap = Configurations::GameParameters().offlineCoins.maxSecond;
    for (const char* how : {"away", "restart"}) {
        for (const double seconds : {Hour, 10 * cap}) {
            SCOPED_TRACE(fmt::format("{} {}", how, seconds));
            Leave(how, seconds);
            // With a cap of 7200, for example, the long absence of 72000 seconds would be offered
            // as 7200.
            ExpectOffer(std::min(seconds, cap));
            EXPECT_TRUE(SharedAssets::Flag("offlineCoinActive").Value());

            const double offered = Waiting().baseValue;
            CountPayments();
            player.Tap("OfflineCoinsMenu/closeButton");
            // Long enough for a late or second payment to show up in the sum.
            player.Wait(5);
            EXPECT_EQ(paid, offered);
            EXPECT_FALSE(SharedAssets::Flag("offlineCoinActive").Value());

            // Leaving again for no time must offer nothing; a popup here would be the old absence
            // offered twice.
            Leave(how, 0);
            EXPECT_FALSE(IsPopupUp());
        }
    }
}

TEST_F(TimeAwayTest, AnHourOfTheTrustedClockPaysTheFormulaToTheLastBit) {
    for (const bool isRestart : {false, true}) {
        SCOPED_TRACE(isRestart);
        // So long that the true time of the return is an hour after the trusted time of leaving.
        const double seconds = Hour + (TimeCheatDetector::CurrentTime() - player.GetHost().Now()).TotalSeconds();
        // If the trusted clock is 0.4 seconds behind the host, seconds is 3599.6, and the return
        // falls exactly 3600 after the trusted time of leaving.
        isRestart ? player.Restart(seconds) : player.Away(seconds);
        player.Until("OfflineCoinsMenu");
        player.Wait(1);
        // A start takes a few frames to ask the time.
        const double absent = Waiting().elapsedTime.TotalSeconds();
        // A tolerance of 0 asks for equality, which holds when the game merely lost focus.
        EXPECT_NEAR(absent, Hour, isRestart ? 0.1 : 0);

        CountPayments();
        player.Tap("OfflineCoinsMenu/closeButton");
        Do("enter");
        // Compared without tolerance, so the game has to pay the product of these same two
        // numbers; adding the pay up in parts could differ in the last bits.
        EXPECT_EQ(paid, absent * rate);
    }
}

TEST_F(TimeAwayTest, ABonusThatRanOutMeanwhileCountsForItsOwnSeconds) {
    for (const char* how : {"away", "restart"}) {
        SCOPED_TRACE(how);
        VideoBonus& bonus = Blackboard::VideoBonus();
        bonus.AddBonus();
        bonus.AddBonus();
        const double factor = bonus.CurrentMultiplier();
        // This first absence runs the bonus down, and is "away" in both rounds. Its pay is
        // collected before the real one, because offers add up in the popup.
        Leave("away", bonus.MAXDuration() - 600);
        Collect();
        const double left = bonus.Duration().Value();

        Leave(how, Hour);
        EXPECT_FALSE(Blackboard::VideoBonus().IsBonusActive());
        // Measured in seconds of plain income. With 600 seconds left at a factor of 3, the hour
        // counts as 600 * 3 + 3000 = 4800. The tolerance grows with the factor, since a second's
        // error in the bonus is worth that much more.
        EXPECT_NEAR(Waiting().baseValue / rate, left * factor + (Hour - left), 3 + factor);
        Collect();
    }
}

TEST_F(TimeAwayTest, AClockSetBackPaysNothingAndTakesNothing) {
    for (const char* how : {"away", "restart"}) {
        const double before = Coins().Value();
        Leave(how, -Hour);
        EXPECT_FALSE(IsPopupUp()) << how;
        // The lower bound shows that nothing was taken, the upper one that no hour was paid for
        // the step back.
        EXPECT_GE(Coins().Value(), before) << how;
        EXPECT_LT(Coins().Value(), before + 60 * rate) << how;
    }
}

TEST_F(TimeAwayTest, AbsencesAddUpInThePopupAndClosingTheGamePaysThem) {
    Leave("away", Hour);
    Leave("away", 600);
    ExpectOffer(Hour + 600);

    // Taken before the restart, as quitting moves the waiting offer into the wallet and leaves no
    // popup.
    const double due = Coins().Value() + Waiting().baseValue;
    Leave("restart", 0);
    EXPECT_FALSE(IsPopupUp());
    EXPECT_GE(Coins().Value(), due);
    EXPECT_LT(Coins().Value(), due + 60 * rate);
}

TEST_F(TimeAwayTest, ACrashOnThePopupLosesNothingAndPaysNothingTwice) {
    for (const int absences : {1, 2}) {
        SCOPED_TRACE(absences);
        const double before = Coins().Value();
        for (int absence = 0; absence < absences; ++absence) Leave("away", Hour);
        // The balance before is not read again between the two crashes, so hours paid a second
        // time would show as at least 3600 seconds too many.
        for (int crash = 0; crash < 2; ++crash) {
            Leave("crash", 0);
            // The pay may be in the wallet already or still on offer; the sum of both is what
            // counts.
            if (IsPopupUp()) Collect();
            EXPECT_NEAR((Coins().Value() - before) / rate, absences * Hour, 60);
            Leave("away", 0);
        }
    }
}

TEST_F(TimeAwayTest, WhatThePopupOffersOutlastsACrashAfterAWrite) {
    const double before = Coins().Value();
    Leave("away", Hour);
    ASSERT_TRUE(IsPopupUp());
    // The gem is there to make the game write its save while the popup is still open.
    Blackboard::Inventory().Give(TransactionType::Gems, 1);
    player.Wait(1);
    Leave("crash", 0);
    if (IsPopupUp()) Collect();
    EXPECT_NEAR((Coins().Value() - before) / rate, Hour, 60);
}

// The time played since the last focus loss is no time away, whether the game ends with a quit or not.
TEST_F(TimeAwayTest, AnHourAwayAfterAQuarterHourOfPlayPaysAnHourAfterACrashToo) {
    for (const char* how : {"crash", "restart"}) {
        SCOPED_TRACE(how);
        Leave("away", 0);
        // Were these 900 seconds taken for absence, the offer would be 4500 seconds and miss the
        // hour by far more than the one second allowed.
        player.Wait(15 * 60);
        // A crash loses the time since the last write.
        Blackboard::Inventory().Give(TransactionType::Gems, 1);
        player.Wait(0.1);
        Leave(how, Hour);
        ExpectOffer(Hour);
        Collect();
    }
}

TEST_F(TimeAwayTest, AGameClosedDuringAStoryIsPaidFromTheStorysStart) {
    Leave("away", 0);
    // Play before the story must stay out of the offer, which would otherwise come to 3700
    // seconds.
    player.Wait(100);
    Blackboard::Player().level->NextStory();
    Leave("restart", Hour);
    ExpectOffer(Hour);
}

TEST_F(TimeAwayTest, AnAbsenceDuringAStoryIsOfferedAfterIt) {
    Blackboard::Player().level->NextStory();
    player.Away(Hour);
    player.Wait(1);
    EXPECT_FALSE(IsPopupUp());
    ReadToTheEnd();
    EXPECT_EQ(Play::OpenMenus(), (Names{"ChapterTargetMenu", "OfflineCoinsMenu"}));
    ExpectOffer(Hour);
}

TEST_F(TimeAwayTest, AnAbsenceAsAStoryBeginsStrandsNoMenu) {
    for (const char* flag : {"unlockPlayerLevel", "unlockMenuUpgrade"}) SharedAssets::Flag(flag).Set(true);
    // Exactly the revenue that the next chapter asks for, so the taps below can start its story.
    Blackboard::PlayerJourney().lifetimeRevenue().Set(Blackboard::Player().level->LifetimeRevenueForNextLevel());
    for (const char* button : {"upgradesTab", "playerLevelView/button", "ChapterMenu/button"}) {
        player.Wait(0.6);
        player.Tap(button);
    }
    player.Away(Hour);
    player.Until("ChapterIntro");
    // The menus opened on the way must be gone, with the offer alone left open.
    EXPECT_EQ(Play::OpenMenus(), Names{"OfflineCoinsMenu"});

    const double due = Coins().Value() + Waiting().baseValue;
    Leave("restart", 0);
    EXPECT_NEAR(Coins().Value(), due, 60 * rate);
}

TEST_F(TimeAwayTest, AnAbsenceDuringAnOfferingsAdvertIsPaidToTheOldKingdom) {
    Blackboard::TutorialManager().state->completedTutorials.emplace_back("Tutorial Timewarp");  // met on the way here
    Blackboard::PlayerJourney().lifetimeRevenue().Set(4e15);
    player.Wait(0.5);
    player.Tap("rebuildTab");
    player.Wait(2);
    for (const char* button : {"offeringButton", "confirmOfferingButton", "adsButton"}) {
        player.Wait(0.5);
        player.Tap(button);
    }
    player.Away(Hour);
    player.Until("RebuildRewardMenu");
    EXPECT_FALSE(IsPopupUp());
    // The new kingdom holds its starting coins and nothing more, while the hour's pay shows up in
    // the lifetime revenue. Near 4e15 doubles lie 0.5 apart, so the difference taken below is
    // still fine enough.
    EXPECT_EQ(Coins().Value(), Configurations::GameParameters().inventory.startingCoin);
    EXPECT_NEAR(Blackboard::PlayerJourney().lifetimeRevenue().Value() - 4e15, Hour * rate, 60 * rate);
}

TEST_F(TimeAwayTest, OnlyAWatchedAdvertOrTheNoAdvertsOptionMultiplies) {
    Leave("away", Hour);
    CountPayments();
    player.Tap("OfflineCoinsMenu/watchButton");
    player.Wait(1);
    player.Tap("AdvertCard/closeButton");
    player.Wait(1);
    player.Tap("GeneralErrorMenu/button");
    player.Wait(5);
    // An advert closed early pays nothing but leaves the offer waiting, so the same popup can be
    // tried again.
    EXPECT_EQ(paid, 0);

    double due = Waiting().baseValue * 2;
    WatchAdvert("OfflineCoinsMenu/watchButton");
    EXPECT_FALSE(IsPopupUp());
    EXPECT_EQ(paid, due);

    NoAdsManager::Instance().PurchaseNoAds();
    Leave("away", Hour);
    CountPayments();
    due = Waiting().baseValue * 2;
    // With the option bought, the plain close button pays double and no advert is shown.
    player.Tap("OfflineCoinsMenu/closeButton");
    EXPECT_EQ(paid, due);
}

TEST_F(TimeAwayTest, HidingAllMenusPaysWhatWaits) {
    Leave("away", Hour);
    const double due = Waiting().baseValue;
    CountPayments();
    UI::MenuManager::Instance().CloseAllMenus();
    // Checked without a wait in between, so the payment has to happen inside the call.
    EXPECT_EQ(paid, due);
    EXPECT_FALSE(SharedAssets::Flag("offlineCoinActive").Value());
    Leave("away", Hour);
    ExpectOffer(Hour);
}

TEST_F(TimeAwayTest, TheToastLeadsToAdvertsThatRaiseTheBonusToItsTop) {
    EXPECT_FALSE(IsActive("adsToast"));
    SharedAssets::Flag("unlockAdsToast").Set(true);
    player.Wait(1);
    EXPECT_EQ(TextAt("adsToast/durationText"), "Bonus");
    player.Tap("adsToast/button");
    player.Wait(0.5);

    for (int tier = 1; tier <= 4; ++tier) {
        EXPECT_EQ(TextAt("VideoBonusOfferMenu/watchButton/label"), tier == 1 ? "Boost profit" : "Add time");
        EXPECT_FALSE(IsActive(fmt::format("tier{}/segment", tier)));
        WatchAdvert("VideoBonusOfferMenu/watchButton");
        EXPECT_TRUE(IsActive(fmt::format("tier{}/segment", tier)));
        // The first advert doubles the income and each further one adds the plain rate once more,
        // up to five times at tier 4.
        EXPECT_DOUBLE_EQ(Blackboard::DistrictManager().GetTotalProfitPerSecond(true), rate * (tier + 1));
        player.Wait(3);
    }
    EXPECT_FALSE(IsActive("VideoBonusOfferMenu/watchButton"));
    player.Tap("VideoBonusOfferMenu/closeButton");

    // The extra 30 seconds keep the remaining time clear of the turn from three hours to 2H 59M.
    Leave("restart", Hour + 30);
    Collect();
    EXPECT_EQ(TextAt("adsToast/effect"), "5x");
    EXPECT_TRUE(TextAt("adsDurationText").starts_with("2H 59M")) << TextAt("adsDurationText");

    Leave("away", 3 * Hour);
    EXPECT_EQ(TextAt("adsToast/durationText"), "Bonus");
    EXPECT_FALSE(IsActive("adsDuration"));
}

TEST_F(TimeAwayTest, TheAutoplayerCollectsWithoutAnAdvert) {
    Leave("away", Hour);
    const double due = Waiting().baseValue;
    CountPayments();
    Do("autoplay 1");
    EXPECT_FALSE(IsPopupUp());
    // The plain sum, not the doubled one of a watched advert.
    EXPECT_EQ(paid, due);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
