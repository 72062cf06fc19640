/*
 * Plays through the promotional dialogs: the page of other games, the timed interstitial and the
 * request for a rating. A shown dialog must disable the back button and closing it must enable it
 * again, which CloseDialog checks on both sides of its tap.
 */
#include "game/services/crosspromo/CrossPromoteManager.h"
#include "game/services/rating/RateUsManager.h"
#include "game/ui/menus/MenuManager.h"
#include "platform/review/AppStore.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {
namespace {

class PromotionTest : public PlayTest {
protected:
    PromotionTest() { Do("enter"); }

    static bool IsBlocked() { return !UI::MenuManager::Instance().isBackButtonEnabled; }

    void CloseDialog(const std::string& name) {
        EXPECT_TRUE(IsBlocked());
        Do("wait 0.5");
        Do("tap " + name + "/closeButton");
        Do("wait 0.1");
        EXPECT_FALSE(IsBlocked());
    }

    // Closes the interstitial again if it came up, so that the next attempt starts with no dialog
    // open.
    bool TryInterstitial(const std::string& location = "default") {
        CrossPromoteManager::Instance().ShowInterstitialIfReady({}, {}, location);
        const bool isShown = IsActive("InterstitialDialog");
        if (isShown) CloseDialog("InterstitialDialog");
        return isShown;
    }

    void AskForRating() {
        RateUsManager::Instance().ShowRateUsIfFirstTime();
        Do("wait 0.5");
    }
};

TEST_F(PromotionTest, TheMoreGamesPageTakesTapsAboveItsBlocker) {
    CrossPromoteManager::Instance().ShowMoreGames();
    CloseDialog("MoreGamesDialog");
}

TEST_F(PromotionTest, OneInterstitialIsShownInEachPeriod) {
    // The first interstitial becomes ready between 280 and 301 seconds. A request for an unlisted
    // location shows nothing and does not use up the turn. After a showing, 570 seconds are too
    // few and 600 are enough.
    Do("wait 280");
    EXPECT_FALSE(TryInterstitial());
    Do("wait 21");
    EXPECT_FALSE(TryInterstitial("unlisted"));
    EXPECT_TRUE(TryInterstitial());
    Do("wait 570");
    EXPECT_FALSE(TryInterstitial());
    Do("wait 30");
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(PromotionTest, WithoutAStoreTheGameAsksOnceItselfAndOpensNoDeadLink) {
    AskForRating();
    Do("tap RateUsCustomMenu/rateButton");
    Do("wait 0.5");
    Do("tap StoreNotice/closeButton");
    EXPECT_FALSE(TestLog::Contains("Link:"));

    // The first request counts as made although no store could be opened, so the second shows
    // nothing.
    AskForRating();
    EXPECT_FALSE(IsActive("RateUsCustomMenu"));
}

TEST_F(PromotionTest, AListedGameIsReviewedInItsStore) {
    // With an application id set, the request opens the store's link in place of the game's own
    // menu.
    Platform::AppStore::Current().settings.applicationId = "example.brindlemark";
    AskForRating();
    EXPECT_TRUE(TestLog::Contains("Link: market://details?id=example.brindlemark"));
    EXPECT_FALSE(IsActive("RateUsCustomMenu"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
