/*
 * Checks how a rebuild trades the kingdom for heirlooms: when it is offered, what it clears and
 * how many heirlooms it pays. The constructor fixes the tuning so that the figures can be worked
 * out by hand, and Prosper brings the shared Blackboard to a known state. The two flags of
 * ExecuteRebuild choose the reset and the advert bonus.
 */
#include "game/progression/rebuild/Rebuild.h"

#include "game/core/journey/PlayerJourney.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

class RebuildTest : public EconomyTest {
protected:
    RebuildTest() {
        Start();
        Tuning().rebuild = {.firstRebuildHeirloom = 0, .bonusProfitPerHeirloom = 0.25, .adsOfferBonusPercentage = 10};
    }

    // 300 heirlooms earned and 100 claimed, of which 60 are spent; a farm with its mayor.
    static void Prosper() {
        // Emptied first, so that the gift alone decides coins and revenue. The rabbit then costs
        // 100 coins, while the revenue stays at 4e15.
        SetCoins(0);
        Blackboard::Inventory().Give(TransactionType::Coins, 4e15);
        Offering().claimedHeirloom().Set(100);
        Offering().freeHeirloom().Set(40);
        Farm().LevelUp(12);
        Purchase("rabbit");
    }

    static Rebuild& Offering() { return Blackboard::Rebuild(); }
};

TEST_F(RebuildTest, TheConditionRisesWithTheLifetimeRevenue) {
    Reactive<double>& revenue = Blackboard::PlayerJourney().lifetimeRevenue();
    revenue.Set(4e10);
    EXPECT_EQ(Offering().rebuildCondition.Value(), RebuildCondition::CannotRebuild);
    revenue.Set(Offering().NextLifetimeRevenue() * 0.999);
    EXPECT_EQ(Offering().rebuildCondition.Value(), RebuildCondition::WaitLater);
    revenue.Set(Offering().NextLifetimeRevenue() * 1.001);
    EXPECT_EQ(Offering().rebuildCondition.Value(), RebuildCondition::Rebuildable);
    Offering().ExecuteRebuild(true, false);
    EXPECT_EQ(Offering().rebuildCondition.Value(), RebuildCondition::CannotRebuild);
}

TEST_F(RebuildTest, AResetClearsTheKingdomAndFreesEveryHeirloom) {
    Prosper();
    Offering().AddBonusModifier(1);
    // The 40 free heirlooms give 0.25 plus the added 1 apiece: 1 + 50 = 51.
    EXPECT_EQ(Blackboard::Global().globalProfit.Value(), 1 + 40 * 1.25);

    Offering().ExecuteRebuild(true, false);
    EXPECT_EQ(Offering().claimedHeirloom().Value(), 300);
    EXPECT_EQ(Offering().freeHeirloom().Value(), 300);
    // The added modifier is gone after the reset: 300 heirlooms at 0.25 give 1 + 75 = 76.
    EXPECT_EQ(Blackboard::Global().globalProfit.Value(), 1 + 300 * 0.25);
    EXPECT_EQ(Coins(), Tuning().inventory.startingCoin);
    EXPECT_FALSE(Farm().isPurchased.Value() || Farm().hasManager().Value());
    EXPECT_EQ(Farm().profitMultiplier(), 1);
    EXPECT_EQ(Blackboard::UpgradeManager().mayor->availableItems.size(), 3u);

    const PlayerJourney& journey = Blackboard::PlayerJourney();
    EXPECT_EQ(journey.rebuildCount().Value(), 1);
    EXPECT_EQ(journey.sessionRevenue().Value(), 0);
    EXPECT_EQ(journey.totalMilestoneLevel().Value(), 0);
    EXPECT_EQ(journey.lifetimeRevenue().Value(), 4e15);
}

TEST_F(RebuildTest, WithoutAResetOnlyTheNewHeirloomsAreAdded) {
    Prosper();
    Offering().ExecuteRebuild(false, false);
    EXPECT_EQ(Offering().claimedHeirloom().Value(), 300);
    // 40 free and 300 - 100 = 200 new ones; the 60 spent stay spent without a reset.
    EXPECT_EQ(Offering().freeHeirloom().Value(), 240);
    EXPECT_EQ(Farm().level.Value(), 12);
    EXPECT_EQ(Coins(), 4e15 - 100);
    EXPECT_EQ(Blackboard::PlayerJourney().sessionRevenue().Value(), 4e15);
}

TEST_F(RebuildTest, TheAdvertBonusIsAShareOfTheFreeAndTheNewHeirlooms) {
    Prosper();
    Offering().ExecuteRebuild(true, true);
    // The bonus is 10 percent of 40 free plus 200 new, or 24, on top of the 300 that the reset
    // frees. The 60 spent ones earn no bonus.
    EXPECT_EQ(Offering().freeHeirloom().Value(), 324);
}

}  // namespace

}  // namespace Tarnvale::Hollowmere
