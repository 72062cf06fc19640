/*
 * Drives the upgrade collections and their quick-buy lists through purchases, a restart and
 * rebuilds. The tests set a balance, buy, and then compare ids, because the collections hand out
 * pointers to configs. The renovation prices behind the numbers are 400 for plough, 500 for roads
 * and 200 for purse, in that list order.
 */
#include "game/core/journey/PlayerJourney.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using Ids = std::vector<std::string>;

Ids IdsOf(const UpgradeList& upgrades) {
    Ids ids;
    for (const UpgradeConfig* upgrade : upgrades) ids.push_back(upgrade->Id);
    return ids;
}

class UpgradeTest : public EconomyTest {
protected:
    UpgradeTest() { Start(); }

    static UpgradeCollection& Renovations() { return *Blackboard::UpgradeManager().renovation; }
};

TEST_F(UpgradeTest, AListIsBoughtInOrderWhileTheBalanceLastsAndAnnouncedOnce) {
    std::vector<Ids> announced;
    Renovations().OnPurchased().Subscribe(Forever(),
                                          [&](const UpgradeList& granted) { announced.push_back(IdsOf(granted)); });
    const UpgradeList all = Renovations().items;
    const UpgradeConfig* mayor = Blackboard::UpgradeManager().mayor->items[0];

    SetCoins(850);
    // 850 coins buy plough (400), pass over roads (500 against the 450 left) and still buy purse
    // (200), which leaves 250. The mayor comes from another collection and the repeated plough is
    // already owned, so neither is charged or announced.
    Renovations().Purchase({mayor, all[0], all[0], all[1], all[2]});
    // Purse is owned by now, so this call announces an empty list, the second entry expected
    // below.
    Renovations().Purchase(*all[2]);
    EXPECT_EQ(announced, (std::vector<Ids>{{"plough", "purse"}, {}}));
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Farm().profitMultiplier(), 3);
    EXPECT_EQ(IdsOf(Renovations().GetAvailableUpgrades(5)), Ids{"roads"});
}

TEST_F(UpgradeTest, ACurrencyBenefitIsNotPaidAgainAtTheNextStart) {
    SetCoins(200);
    Purchase("purse");
    Restart();
    // The seven gems were paid at the purchase; applying the owned upgrade's benefit afresh at the
    // start would make fourteen.
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(Renovations().PurchasedItems(), Ids{"purse"});
}

TEST_F(UpgradeTest, QuickBuyTakesTheRunThatTheCoinsCoverButAlwaysTheFirst) {
    const QuickBuyUpgrade& quickBuy = *Renovations().quickBuy;
    // The list is a run from the front, not a best fit: at 800 coins plough leaves 400, roads ends
    // the run, and purse is not reached though it would fit. At 100 coins plough is listed
    // although it cannot be paid.
    const struct {
        double coins;
        std::size_t count;
        double cost;
    } steps[] = {{100, 1, 400},   {1000, 2, 900}, {1099, 2, 900}, {900, 2, 900},
                 {1100, 3, 1100}, {1099, 2, 900}, {800, 1, 400}};
    for (const auto& step : steps) {
        SetCoins(step.coins);
        EXPECT_EQ(quickBuy.quickBuyItems.size(), step.count) << step.coins;
        EXPECT_EQ(quickBuy.quickBuyCost.Value(), step.cost) << step.coins;
    }
}

TEST_F(UpgradeTest, QuickBuyBuysItsWholeListThoughSpendingChangesIt) {
    QuickBuyUpgrade& quickBuy = *Renovations().quickBuy;
    SetCoins(1100);
    // Spending refreshes quickBuyItems while the purchase is under way, so the purchase has to
    // cover the list as it stood at 1100 coins.
    quickBuy.PurchaseAll();
    EXPECT_EQ(Renovations().PurchasedItems(), (Ids{"plough", "roads", "purse"}));
    EXPECT_TRUE(quickBuy.quickBuyItems.empty());
    EXPECT_EQ(quickBuy.quickBuyCost.Value(), 0);

    Blackboard::Rebuild().ExecuteRebuild(true, false);
    EXPECT_EQ(IdsOf(quickBuy.quickBuyItems), Ids{"plough"});
}

TEST_F(UpgradeTest, HeirloomQuickBuyStopsAtTheFirstUpgradeBeyondTheSafeLimit) {
    const QuickBuyUpgrade& quickBuy = *Blackboard::UpgradeManager().heirloomUpgrade->quickBuy;
    // Unlike the coin list, this one does not show a first upgrade that cannot be paid.
    EXPECT_TRUE(quickBuy.quickBuyItems.empty());

    // Both figures must be set before the rebuild, which hands out the heirlooms that fill the
    // list.
    Tuning().upgrades.heirloomUpgradeLimitPercentage = 0.5;
    Tuning().rebuild.firstRebuildHeirloom = 1000;
    Blackboard::Rebuild().ExecuteRebuild(true, false);
    EXPECT_EQ(IdsOf(quickBuy.quickBuyItems), (Ids{"silver", "hoe"}));

    Purchase("silver");
    EXPECT_EQ(IdsOf(quickBuy.quickBuyItems), Ids{"hoe"});
    EXPECT_EQ(quickBuy.quickBuyCost.Value(), 150);
    EXPECT_EQ(Blackboard::PlayerJourney().heirloomSpent().Value(), 100);
}

}  // namespace

}  // namespace Tarnvale::Hollowmere
