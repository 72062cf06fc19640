/*
 * Plays the shop: real-money products through the store's sheet, goods paid for in gems, free
 * gifts for an advert, and the trader's profit bonus. The fixture opens the shop over a kingdom
 * with a grown first district. Tests tap the cells or call the purchase manager directly, then
 * check the wallet, the popups and what was recorded. Clock jumps stand in for cooldowns and for
 * the end of the no-adverts option. The last test hands the game to the autoplayer and checks the
 * order of its spending.
 */
#include <map>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "game/core/events/GameEvents.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/IAPItemsState.h"
#include "game/features/shop/ShopMenu.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/offline/OfflineFormulas.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/ui/menus/MenuManager.h"
#include "game/variables/SharedAssets.h"
#include "scenes/kit/Theme.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

using Tools::IAP::IAPWrapper::GetStoreItems;

// Long enough for an advert to play to its end, so that it pays.
constexpr double AdvertCardSeconds = 5.5;

struct ShopTest : PlayTest {
    ShopTest() {
        Do("enter");
        Blackboard::DistrictManager().districts[0]->LevelUp(20);
        Do("open ShopMenu");
    }

    // Fetched anew at each call: a crash or restart within a test may replace the objects, so a
    // reference kept across one could dangle.
    static Inventory& Wallet() { return Blackboard::Inventory(); }
    static IAPItemsState& Bought() { return *AppState::Instance().iapItemsState; }

    // Waits before the tap, so that the popup of the previous step has settled, and not after it.
    // Checks that follow see the state right at the tap; those that need time add their own wait.
    void Tap(std::string_view path) {
        player.Wait(0.6);
        player.Tap(path);
    }

    // Through the confirmation and the store's sheet, which is answered with `buttonOnSheet`.
    void BuyGems(std::string_view cell, std::string_view buttonOnSheet) {
        // The three taps need this order: the cell opens the confirmation, and that opens the
        // sheet. "acceptButton" buys and "closeButton" cancels.
        Tap(std::string(cell) + "/buyButton");
        Tap("IAPOfferGemsMenu/buyButton");
        Tap(std::string("StoreSheet/") + std::string(buttonOnSheet));
    }
};

TEST_F(ShopTest, AGemPackIsGrantedOnceThroughTheSheetAndACancelledOneNotAtAll) {
    const double gems = Wallet().gems().Value();
    BuyGems("gems_purse", "acceptButton");
    EXPECT_EQ(Wallet().gems().Value(), gems + 500);
    EXPECT_EQ(TextAt("GameRewardsMenu/amountText"), "500");
    EXPECT_EQ(Bought().firstPurchasedItem, "gems_purse");
    Tap("GameRewardsMenu/closeButton");

    BuyGems("gems_box", "closeButton");
    // Still only the first pack's 500: the cancelled one added nothing.
    EXPECT_EQ(Wallet().gems().Value(), gems + 500);
    EXPECT_EQ(TextAt("purchaseFeedback/feedbackText"), "No sale: nothing was bought.");
    EXPECT_FALSE(IsActive("IAPOfferGemsMenu"));
    EXPECT_FALSE(IsActive("GameRewardsMenu"));

    // Nothing is waited for or saved by hand here, so the purchase must have been stored when it
    // was granted.
    Do("crash");
    Do("enter");
    EXPECT_EQ(Blackboard::Inventory().gems().Value(), gems + 500);
    EXPECT_EQ(AppState::Instance().iapItemsState->firstPurchasedItem, "gems_purse");
}

// The sheet opens with its Buy under the confirmation's price, where the second tap of a double tap lands.
TEST_F(ShopTest, ADoubleTapOnThePriceOpensTheSheetWithoutBuying) {
    const double gems = Wallet().gems().Value();
    // Seconds between the two taps: a quick double tap and a slow one.
    for (const double gap : {0.1, 0.4}) {
        SCOPED_TRACE(gap);
        Tap("gems_purse/buyButton");
        player.Wait(0.6);
        Object& button = Find("IAPOfferGemsMenu/buyButton");
        // Brings the layout up to date, so that the centre read next is where the button really
        // stands.
        Canvas::LayOut(button);
        const Vec2 price = button.CanvasRect().Center();
        player.Tap(price);
        player.Wait(gap);
        // Makes sure the second tap would hit the sheet's Buy. Without this the test would pass
        // for nothing if the sheet were ever moved.
        ASSERT_EQ(Control::AtOrAbove(Canvas::HitTest(price)), Find("StoreSheet/acceptButton").GetRoles().control);
        player.Tap(price);
        player.Wait(0.6);
        // The tap was ignored, not taken as a cancel: the sheet is still open and no gems came.
        EXPECT_TRUE(IsActive("StoreSheet"));
        EXPECT_EQ(Wallet().gems().Value(), gems);
        Tap("StoreSheet/closeButton");
    }
    // Waiting longer makes the same button work, so the sheet is deaf for a moment only.
    BuyGems("gems_purse", "acceptButton");
    EXPECT_EQ(Wallet().gems().Value(), gems + 500);
}

// The player must know what the sheet sells: every product is named in words, never by its id.
TEST_F(ShopTest, TheSheetNamesEveryProductInWords) {
    for (const auto& item : Tools::IAP::IAPWrapper::StoreItems()) {
        SCOPED_TRACE(item->ProductId());
        // Calls the manager directly, because several of these products have no plain cell to tap.
        // The scene's scope keeps the caller alive, and nobody needs the answers.
        Blackboard::IAPManager().Buy(World::Current().Scene().UntilDestroyed(), *item, {}, {});
        const std::string title = TextAt("StoreSheet/body/titleText");
        EXPECT_NE(title, item->ProductId());
        // The ids are written with underscores, as in gems_purse, so one in the title means that
        // an id has slipped through.
        EXPECT_EQ(title.find('_'), std::string::npos) << title;
        // The purchase has to end before the next product is tried, as a second one is refused
        // while a sheet is open.
        Tap("StoreSheet/closeButton");
    }
}

TEST_F(ShopTest, APurchaseEndsInOneAnswerAndPaysWhenItsCallerIsGone) {
    const auto pack = GetStoreItems("gems_pouch").at(0);
    const double gems = Wallet().gems().Value();
    std::vector<std::string> answers;
    // Stands for the screen that asked for the purchase, and can be ended before the store
    // answers.
    Scope caller;
    Blackboard::IAPManager().Buy(
        caller.Begin(), *pack, [&answers] { answers.push_back("first paid"); },
        [&answers] { answers.push_back("first failed"); });
    // Asked for while the first sheet is still open: it fails at once, within the call, and leaves
    // the first purchase alone.
    Blackboard::IAPManager().Buy(
        World::Current().Scene().UntilDestroyed(), *pack, [&answers] { answers.push_back("second paid"); },
        [&answers] { answers.push_back("second failed"); });
    EXPECT_EQ(answers, std::vector<std::string>{"second failed"});

    // Ended before the sheet is accepted. Neither of the first caller's answers may run any more,
    // since what they capture could be gone, but the 80 gems are paid all the same and the manager
    // is free again.
    caller.End();
    Tap("StoreSheet/acceptButton");
    EXPECT_EQ(answers, std::vector<std::string>{"second failed"});
    EXPECT_EQ(Wallet().gems().Value(), gems + 80);
    EXPECT_FALSE(Blackboard::IAPManager().IsPurchasing());
}

// One popup at most for each product: the shop's, of what it granted, or for a feature's own product what that
// feature shows itself (the weekly pass its first gems, the others nothing).
TEST_F(ShopTest, EachProductBoughtOnceOpensOnePopupAtMost) {
    MenuStack& menus = MenuManager::Instance().menuStack;
    std::map<std::string, std::vector<std::string>> opened;
    for (const Ref<Tools::IAP::StoreItem>& product : Tools::IAP::IAPWrapper::StoreItems()) {
        // The shop itself is already on the stack. Only what lies above this count was opened by
        // the purchase.
        const int before = menus.Count();
        Blackboard::IAPManager().Buy(
            World::Current().Scene().UntilDestroyed(), *product, [] {}, [] {});
        Tap("StoreSheet/acceptButton");
        player.Wait(0.6);
        // Looking the product up also creates its entry, so one that opens nothing is still
        // recorded, with an empty list.
        std::vector<std::string>& popups = opened[product->ProductId()];
        // Closes from the top down while noting the names, which also clears the way to the next
        // product's sheet.
        for (; menus.Count() > before; MenuManager::Instance().CloseTopMenu()) {
            popups.push_back(menus.Peek()->GetObject().name);
        }
    }
    const std::vector<std::string> rewards{"GameRewardsMenu"};
    const std::map<std::string, std::vector<std::string>> expected{
        {"gems_pouch", rewards},
        {"gems_purse", rewards},
        {"gems_box", rewards},
        {"gems_chest", rewards},
        {"gems_cart", rewards},
        {"gems_vault", rewards},
        {"noads_week", {}},
        {"noads_forever", {}},
        {"tribute_flag", {}},
        {"weekly_gems", rewards},
        {"special_hamper_full", rewards},
        {"special_hamper", rewards},
        {"special_coffer_full", rewards},
        {"special_coffer", rewards},
    };
    // Compares the products as well as the popups: one added to the store fails here until it is
    // listed above.
    EXPECT_EQ(opened, expected);
}

TEST_F(ShopTest, GemsBuyAWarpThatPaysWhatItSaysAndBoostersThatAddUp) {
    // Enough for the whole course: the warp costs 240 and leaves 2160, two seals at 400 leave
    // 1360.
    Wallet().gems().Set(2400);
    const double coins = Wallet().coins().Value();
    // Worked out before the purchase, from the same formula that the shop pays by, for 8 hours.
    const double pays = Formula::CalculateTimeWarpCoins(Blackboard::OfflineCoins(), 8).baseValue;
    Tap("timewarp_8h/buyButton");
    Tap("IAPConfirmationMenu/yesButton");
    EXPECT_EQ(Wallet().coins().Value(), coins + pays);
    EXPECT_EQ(Wallet().gems().Value(), 2160);
    Tap("GameRewardsMenu/closeButton");

    for (int bought = 0; bought < 2; ++bought) {
        Tap("booster_seal/buyButton");
        Tap("IAPConfirmationMenu/yesButton");
        Tap("GameRewardsMenu/closeButton");
    }
    // Boosters are summed, not multiplied: two seals that add 1 each give 1 + 1 + 1 = 3, where
    // doubling twice would give 4.
    EXPECT_EQ(Blackboard::Global().itemsMultiplier.Value(), 3);
    EXPECT_EQ(TextAt("currentMultiplierText"), "x3");
    EXPECT_EQ(Bought().purchasedItems, (std::vector<std::string>{"timewarp_8h", "booster_seal", "booster_seal"}));

    Tap("booster_crown/buyButton");
    Tap("IAPConfirmationMenu/noButton");
    // Saying no costs nothing: the balance is as the two seals left it.
    EXPECT_EQ(Wallet().gems().Value(), 1360);
    // Too few gems are noticed at the first tap, before any confirmation opens.
    Wallet().gems().Set(10);
    Tap("booster_crown/buyButton");
    EXPECT_FALSE(IsActive("IAPConfirmationMenu"));
    EXPECT_EQ(TextAt("purchaseFeedback/feedbackText"), "Not enough gems!");
}

TEST_F(ShopTest, AWarpThatIsHeldIsUsedInsteadOfBought) {
    // Given straight to the wallet; the short wait lets the cell show it.
    Wallet().GiveItem("timewarp_1h");
    player.Wait(0.1);
    EXPECT_EQ(TextAt("timewarp_1h/ownedText"), "1");
    const double gems = Wallet().gems().Value();
    // No confirmation is asked for, as nothing is spent but the warp itself.
    Tap("timewarp_1h/buyButton");
    EXPECT_EQ(Wallet().gems().Value(), gems);
    EXPECT_FALSE(Wallet().HasItem("timewarp_1h"));
    EXPECT_FALSE(IsActive("timewarp_1h/owned"));
}

TEST_F(ShopTest, TheTraderRaisesTheBonusTierByTierUpToTheTop) {
    VideoBonus& bonus = Blackboard::VideoBonus();
    EXPECT_TRUE(IsActive("inactiveParent"));
    // Makes the next watch free, so the tap raises the bonus at once with no advert to sit
    // through.
    ShopMenu::Instance()->watchFree.Set(true);
    EXPECT_EQ(TextAt("watchButton/label"), "Free");
    Tap("watchButton");
    ShopMenu::Instance()->watchFree.Set(false);
    EXPECT_EQ(bonus.TotalWatch().Value(), 1);
    EXPECT_EQ(TextAt("watchButton/label"), "Boost profit");
    EXPECT_EQ(TextAt("dialogue/Ads Active 1/speech"), "There! The whole kingdom earns twice as much. For a while.");
    EXPECT_TRUE(IsActive("tier1/circle") && !IsActive("tier2/circle"));

    // One ticket replaces one advert, so three taps in a row take the bonus from 1 to 4, the top
    // tier.
    Wallet().skipAdsTicket().Set(3);
    for (int watched = 0; watched < 3; ++watched) Tap("watchButton");
    EXPECT_EQ(bonus.TotalWatch().Value(), 4);
    player.Wait(1.1);
    EXPECT_FALSE(IsActive("watchButton"));
    EXPECT_TRUE(IsActive("booster/maximum"));
    EXPECT_EQ(Find("tier4/circle").Get<Image>().color, Kit::Gold);

    // Set while the shop is open, where the time is not shown a second time below. Closing the
    // shop clears the flag and brings the timer back.
    bonus.notified.Set(true);
    EXPECT_FALSE(IsActive("bottomUI/adsDuration")) << "the shop shows the time itself";
    player.Back();
    player.Wait(0.5);
    EXPECT_FALSE(ShopMenu::IsOpen());
    EXPECT_FALSE(bonus.notified.Value());
    EXPECT_TRUE(IsActive("bottomUI/adsDuration"));
}

// The dots are made from the tuning that the panel was built with: tiers added since light no dot that is not there.
TEST_F(ShopTest, TiersBeyondTheDotsLightOnlyTheDots) {
    // The first number is the profit with nothing watched, so seven numbers make six tiers. Tier 4
    // is the fifth number, hence 5X below.
    Configurations::Instance().gameParameters.videoBonus.multipliers = {1, 2, 3, 4, 5, 6, 7};
    Wallet().skipAdsTicket().Set(6);
    for (int watched = 0; watched < 6; ++watched) Tap("watchButton");
    EXPECT_EQ(Blackboard::VideoBonus().TotalWatch().Value(), 6);
    // Two of the six tiers have no dot. Reaching them must neither fail nor touch the four that
    // exist.
    for (int tier = 1; tier <= 4; ++tier) EXPECT_TRUE(IsActive(fmt::format("tier{}/circle", tier))) << tier;
    EXPECT_EQ(TextAt("tier4/text"), "5X");
}

// The tuning's free gems rest for 4 hours and the free time warp for 8.
TEST_F(ShopTest, FreeGiftsComeBackOnlyOnceTheirCooldownIsOver) {
    const double gems = Wallet().gems().Value();
    EXPECT_EQ(TextAt("freeGems/watchText"), "Watch");
    Tap("freeGems/claimButton");
    player.Wait(AdvertCardSeconds);
    EXPECT_EQ(Wallet().gems().Value(), gems + 5);
    Tap("GameRewardsMenu/closeButton");
    EXPECT_TRUE(IsActive("freeGems/freeGemsTimerText"));

    const double coins = Wallet().coins().Value();
    // Read before the claim, and compared as text: the label shows a rounded amount, so the coins
    // gained are put through the same formatting.
    const std::string shown = TextAt("freeTimewarp/rewardText");
    // The ticket takes the advert's place, so the coins are there right after the tap.
    Wallet().skipAdsTicket().Set(1);
    Tap("freeTimewarp/claimButton");
    EXPECT_EQ(CurrencyUtility::ToAnnotated(Wallet().coins().Value() - coins), shown);
    EXPECT_EQ(Wallet().skipAdsTicket().Value(), 0);
    player.Wait(1);
    Tap("GameRewardsMenu/closeButton");

    // Ten seconds short of 4 hours (14400). The few seconds played since the claim do not make up
    // for them, so the gems are still resting; the 20 seconds below carry them over.
    Do("away 14390");
    player.Wait(1.1);
    EXPECT_FALSE(IsActive("freeGems/claimButton"));
    Do("away 20");
    player.Wait(1.1);
    EXPECT_TRUE(IsActive("freeGems/claimButton"));
    EXPECT_FALSE(IsActive("freeTimewarp/claimButton"));
    // Together 14390 + 20 + 14400 = 28810 seconds, just past the warp's 8 hours (28800).
    Do("away 14400");
    player.Wait(1.1);
    EXPECT_TRUE(IsActive("freeTimewarp/claimButton"));
}

TEST_F(ShopTest, AnAdvertLeftEarlyPaysNothingAndNoAdvertsMeansClaim) {
    const double gems = Wallet().gems().Value();
    Tap("freeGems/claimButton");
    // Closed before its end. The gift is not paid, but its cooldown has not begun either, and the
    // button stays.
    Tap("AdvertCard/closeButton");
    Tap("GeneralErrorMenu/button");
    EXPECT_EQ(Wallet().gems().Value(), gems);
    EXPECT_TRUE(IsActive("freeGems/claimButton"));

    // Granted directly, without the store's sheet, as only its effect on the gifts matters here.
    NoAdsManager::Instance().PurchaseLimitedNoAdds();
    player.Wait(0.1);
    EXPECT_EQ(TextAt("freeGems/watchText"), "Claim");
    EXPECT_FALSE(IsActive("freeGems/adsIcon"));
    Tap("freeGems/claimButton");
    // Paid at the tap itself, with no advert to wait for.
    EXPECT_EQ(Wallet().gems().Value(), gems + 5);
}

TEST_F(ShopTest, TheTicketCounterFollowsTheTicketsAndTheNoAdvertsOption) {
    Wallet().skipAdsTicket().Set(3);
    player.Wait(0.1);
    EXPECT_EQ(TextAt("ticketCount"), "3");
    EXPECT_TRUE(IsActive("watchButton/ticketTag"));
    Tap("watchButton");
    EXPECT_EQ(TextAt("ticketCount"), "2");

    NoAdsManager::Instance().PurchaseLimitedNoAdds();
    player.Wait(0.1);
    EXPECT_TRUE(IsActive("ticketSection/infiniteImage"));
    // While the option runs, a sign for "without limit" stands in for the number, and tickets,
    // being of no use, cannot be bought.
    EXPECT_EQ(TextAt("ticketCount"), "");
    EXPECT_FALSE(Find("tickets_5/buyButton").Get<Button>().IsInteractable());

    Wallet().skipAdsTicket().Set(0);
    // More than the option's week of 604800 seconds, so the counter and its number are back.
    Do("away 700000");
    player.Wait(1.1);
    EXPECT_EQ(TextAt("ticketCount"), "0");
    EXPECT_FALSE(IsActive("watchButton/ticketTag"));
}

// Gems go first to bats until the mayors work through a night away, then to boosters while one adds a tenth to all
// profit. A warp pays most just before an offering, when the income is highest and its coins still count for
// heirlooms: the free one, one the player owns, and the one that pays most for its gems.
TEST_F(ShopTest, TheAutoplayerHiresBatsBuysBoostersAndSpendsItsWarpsJustBeforeAnOffering) {
    // The lesson and the locks are put out of the way, so that the autoplayer may use the shop's
    // warps and make an offering.
    Blackboard::TutorialManager().state->completedTutorials.emplace_back("Tutorial Timewarp");
    Blackboard::Unlockables().state->shopTimewarp.Set(true);
    SharedAssets::Flag("unlockMenuRebuild").Set(true);
    Wallet().gems().Set(750);
    // Leaves the shop that the fixture opened, so the autoplayer starts from the map.
    Do("back");
    std::vector<std::string> deeds;
    // Lets the autoplayer run and appends what it did to `deeds` in order, keeping only gifts,
    // purchases, bats, warps and offerings. Other events would make the expected lists depend on
    // ordinary play.
    const auto play = [&](double seconds) {
        const Json answer = Do(fmt::format("autoplay {}", seconds));
        for (const Json& event : answer["events"].Items()) {
            const std::string what = event["what"].AsString();
            if (what.starts_with("free") || what.starts_with("purchase") || what.starts_with("bats") ||
                what.starts_with("time warp") || what == "offering made")
                deeds.push_back(what);
        }
    };
    play(90);
    EXPECT_EQ(deeds,
              (std::vector<std::string>{"free gems claimed", "bats hired", "bats hired", "bats hired", "bats hired",
                                        "purchase: booster_charter", "purchase: booster_charter"}));
    EXPECT_EQ(Blackboard::OfflineCoins().TotalUpgrades(), 4);
    // The two charters together have brought it from 1 to 2.
    EXPECT_EQ(Blackboard::Global().itemsMultiplier.Value(), 2);

    deeds.clear();
    // Raised so far that another booster would add little, which leaves the gems for a warp.
    Blackboard::Global().SetItemsMultiplier(6);
    Wallet().gems().Set(750);
    Wallet().GiveItem("timewarp_1h");
    // Revenue enough to make an offering worth while, which is what the warps are held back for.
    Blackboard::PlayerJourney().lifetimeRevenue().Set(4e15);
    play(600);
    // The kingdom may double again.
    if (const auto offering = std::ranges::find(deeds, "offering made"); offering != deeds.end()) {
        // Drops everything after the first offering, where the same round may start again. If none
        // was made, the list stays whole and the comparison fails.
        deeds.erase(offering + 1, deeds.end());
    }
    EXPECT_EQ(deeds, (std::vector<std::string>{"free time warp claimed", "time warp used: timewarp_1h",
                                               "purchase: timewarp_24h", "offering made"}))
        << "with boosters that add little, it saves up for the warp that pays most for its gems";
    EXPECT_FALSE(Wallet().HasItem("timewarp_1h"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
