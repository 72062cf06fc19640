/*
 * Exercises the wallet through giving, spending, rebuilding and restarting. The fixture starts the
 * game first, so the wallet exists in each test. Results are read from the wallet's own values,
 * from the events it sends, or from the stored file, which is only looked at after frames have
 * run.
 */
#include <limits>

#include "game/core/journey/PlayerJourney.h"
#include "game/core/wallet/Inventory.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using enum TransactionType;

class InventoryTest : public GameTest {
protected:
    InventoryTest() { Start(); }

    static Inventory& Wallet() { return Blackboard::Inventory(); }
};

TEST_F(InventoryTest, SpendsExactlyTheBalanceAndNoMore) {
    Wallet().Give(Gems, 10);
    std::vector<double> expenses;
    Wallet().OnSpend().Subscribe(Forever(), [&](Transaction expense) { expenses.push_back(expense.amount); });

    // 10.5 exceeds the balance of 10, so nothing is taken and no expense is sent. The second call
    // takes the balance to exactly 0.
    Wallet().TrySpend(Gems, 10.5);
    Wallet().TrySpend(Gems, 10);

    EXPECT_EQ(Wallet().gems().Value(), 0);
    EXPECT_EQ(expenses, std::vector{10.0});
}

TEST_F(InventoryTest, GemsAndItemsAreStoredAtOnceAndCoinsAreNot) {
    Wallet().Give(Coins, 100);
    RunFrames();
    EXPECT_FALSE(dataDirectory.Has(SaveName));

    Wallet().Give(Gems, 3);
    RunFrames();
    EXPECT_EQ(Stored("InventoryState/gems"), "3");

    // Two warps less one leaves one, and spending an item that is not held changes nothing.
    for (const char* item : {"warp", "warp", "other"}) Wallet().GiveItem(item);
    Wallet().SpentItem("warp");
    Wallet().SpentItem("not held");
    RunFrames();
    Crash();
    Start();
    EXPECT_EQ(Wallet().GetItemCount("warp"), 1);
    EXPECT_TRUE(Wallet().HasItem("other"));
}

TEST_F(InventoryTest, CoinPoolsCountBillionsUntilTheyAreReported) {
    // The pools hold billions: 2e9 coins count as 2 and 5e8 as 0.5. The gems must not show up in
    // them. They keep their values for 149 seconds and are emptied in the 150th.
    Wallet().Give(Coins, 2e9);
    Wallet().Spend(Coins, 5e8);
    Wallet().Give(Gems, 1e9);
    RunSeconds(149);
    EXPECT_EQ(Wallet().coinSourceGameplay().Value(), 2);
    EXPECT_EQ(Wallet().coinSinkGameplay().Value(), 0.5);

    RunSeconds(1);
    EXPECT_EQ(Wallet().coinSourceGameplay().Value(), 0);
    EXPECT_EQ(Wallet().coinSinkGameplay().Value(), 0);
}

TEST_F(InventoryTest, ARebuildResetsOnlyTheCoins) {
    for (TransactionType type : {Coins, Gems, Heirloom, SkipAdsTicket}) Wallet().Give(type, 1);
    Wallet().Rebuild();

    EXPECT_EQ(Wallet().coins().Value(), Tuning().inventory.startingCoin);
    EXPECT_EQ(Wallet().gems().Value(), 1);
    EXPECT_EQ(Wallet().freeHeirloom().Value(), 1);
    // The one ticket outlasts the rebuild and is used up by the first call.
    EXPECT_TRUE(Wallet().TryUseSkipAds());
    EXPECT_FALSE(Wallet().TryUseSkipAds());
}

TEST_F(InventoryTest, OverflowLeavesAFortuneThatSurvivesARestart) {
    using Limits = std::numeric_limits<double>;
    // An infinite gift is capped at the largest finite double. NaN must not replace that balance,
    // and an infinite expense must not reduce it.
    Wallet().Give(Coins, Limits::infinity());
    Wallet().Give(Coins, Limits::quiet_NaN());
    Wallet().TrySpend(Coins, Limits::infinity());
    Restart();

    EXPECT_EQ(Wallet().coins().Value(), Limits::max());
    EXPECT_EQ(Blackboard::PlayerJourney().lifetimeRevenue().Value(), Limits::max());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
