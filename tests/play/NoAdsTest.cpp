/*
 * Plays the no-adverts option through the running game, once as the week-long purchase and once as
 * the permanent one. The fixture starts a mid-game kingdom and waits for the option's button. The
 * tests then drive the screen by text commands, and read the result from the widgets, the wallet
 * and the manager's flag. Time is moved by "away" commands, so a week passes without waiting for
 * it.
 */
#include "engine/ui/Image.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// In seconds, the unit that the "away" command is given below: 604800.
constexpr double Week = 7 * 24 * 3600;

// A kingdom of seven districts, which has met adverts, and so is offered the option.
struct NoAdsPlayTest : PlayTest {
    NoAdsPlayTest() : PlayTest(StartGame, {}, "middle") {
        Do("enter");
        Do("until noAdsButton/button 5");
    }

    static bool HasOption() { return NoAdsManager::Instance().NoAds().Value(); }
    static std::string SignPicture() { return Find("noAdsSign/image").Get<Image>().GetSprite()->path; }

    // The wait comes before the tap, giving a popup opened by the previous step time to settle.
    // Nothing is waited for afterwards, so a test that needs the result to settle adds its own
    // wait.
    void Tap(std::string_view path) {
        Do("wait 0.6");
        Do(fmt::format("tap {}", path));
    }
};

TEST_F(NoAdsPlayTest, AWeekWithoutAdvertsIsTaughtBoughtShownAndEnds) {
    EXPECT_TRUE(IsActive("noAdsButton/notif"));
    Tap("noAdsButton/button");
    Do("until dialogueButton 3");
    EXPECT_TRUE(IsActive("NoAdsMenu")) << "the lesson plays over the popup";
    Do("tap SequenceSystem/skipButton");
    Do("wait 1");
    EXPECT_TRUE(Blackboard::TutorialManager().state->IsCompleted("Tutorial No Ads"));
    EXPECT_FALSE(IsActive("noAdsButton/notif"));

    Tap("NoAdsMenu/limited/button");
    Tap("StoreSheet/acceptButton");
    Do("wait 1");
    EXPECT_TRUE(HasOption());
    EXPECT_FALSE(IsActive("NoAdsMenu"));
    // About a second of the seven days is already spent, and the text drops the seconds: hence one
    // minute short of 7d.
    EXPECT_EQ(TextAt("noAdsButton/timerText"), "6d 23h 59m");
    EXPECT_TRUE(IsActive("noAdsButton/owned"));
    EXPECT_TRUE(IsActive("noAdsSign/content"));
    EXPECT_EQ(SignPicture(), "NoAds/sign_week");
    EXPECT_EQ(TextAt("noAdsSign/timerText"), "6d 23h 59m");

    // Read beforehand, so that the check below is of one step up, whatever the kingdom started
    // with.
    const int tier = Blackboard::VideoBonus().TotalWatch().Value();
    Do("open VideoBonusOfferMenu");
    Tap("VideoBonusOfferMenu/watchButton");
    EXPECT_FALSE(IsActive("AdvertCard")) << "an advert is skipped";
    EXPECT_EQ(Blackboard::VideoBonus().TotalWatch().Value(), tier + 1);
    Do("back");

    Do("restart");
    Do("enter");
    Tap("noAdsButton/button");
    EXPECT_TRUE(IsActive("NoAdsPurchasedMenu/timer"));
    Do("back");
    EXPECT_FALSE(IsActive("noAdsButton/notif")) << "the badge stays cleared";

    // The seconds already played come on top of the full week, so the option's end is surely past.
    Do(fmt::format("away {}", Week));
    Do("wait 2");
    EXPECT_FALSE(HasOption());
    EXPECT_FALSE(IsActive("noAdsButton/owned"));
    EXPECT_FALSE(IsActive("noAdsButton/timer"));
    EXPECT_FALSE(IsActive("noAdsSign/content"));
}

TEST_F(NoAdsPlayTest, TheOptionForGoodTurnsTwelveTicketsIntoGems) {
    Inventory& wallet = Blackboard::Inventory();
    wallet.skipAdsTicket().Set(12);
    const double gems = wallet.gems().Value();
    // With the lesson marked as done, the first tap leads straight to the menu and no dialogue
    // stands in the way.
    Blackboard::TutorialManager().state->Complete("Tutorial No Ads");

    Tap("noAdsButton/button");
    Tap("NoAdsMenu/permanent/button");
    EXPECT_EQ(TextAt("NoAdsConfirmationMenu/currentTicketText"), "12");
    // Ten gems for each ticket: 12 * 10 = 120.
    EXPECT_EQ(TextAt("NoAdsConfirmationMenu/totalGemsText"), "120");
    Tap("NoAdsConfirmationMenu/purchaseButton");
    Tap("StoreSheet/acceptButton");
    Do("wait 1");
    EXPECT_EQ(wallet.gems().Value(), gems + 120);
    EXPECT_EQ(wallet.skipAdsTicket().Value(), 0);
    EXPECT_FALSE(IsActive("NoAdsConfirmationMenu"));
    EXPECT_FALSE(IsActive("NoAdsMenu"));
    EXPECT_FALSE(IsActive("noAdsButton/timer"));
    EXPECT_EQ(SignPicture(), "NoAds/sign_forever");
    EXPECT_FALSE(IsActive("noAdsSign/timer")) << "no empty plate under the sign";

    // Three times the length of the limited option, which would have run out by now.
    Do(fmt::format("away {}", 3 * Week));
    EXPECT_TRUE(HasOption());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
