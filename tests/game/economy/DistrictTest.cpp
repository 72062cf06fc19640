/*
 * Pins down the arithmetic of districts: prices, bulk purchases, stacked benefits, mayors and the
 * global profit factor. The tests change a district directly, through the shared buy multiplier or
 * through the benefit manager, and then read its observable values. Many expectations are exact
 * doubles, so a change of type or of the order of operations shows up even where the rounded
 * result looks the same.
 */
#include <cmath>

#include "game/core/events/GameEvents.h"
#include "game/core/settings/PlayerData.h"
#include "game/economy/benefits/BenefitManager.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

class DistrictTest : public EconomyTest {
protected:
    DistrictTest() { Start(); }

    // The multiplier belongs to the player and not to a district, so it changes the upgrade price
    // wherever one is shown.
    static void BuyBy(BuyMultiplier multiplier) { Blackboard::Player().multiplier.Set(multiplier); }
    static void Give(BenefitConfig benefit) { Blackboard::BenefitManager().GiveBenefit(benefit); }
};

TEST_F(DistrictTest, PricesAndProfitAreExactToTheLastBit) {
    EXPECT_EQ(Farm().BuyPrice.Value(), 4);
    EXPECT_EQ(Farm().UpgradePrice.Value(), 4);
    Farm().LevelUp(7);
    // The product 7 * 1.1f is rounded to float before it is widened. Multiplying in double would
    // give about 7.70000017 and miss this value.
    EXPECT_EQ(Farm().profit.Value(), 7.700000286102295);

    Farm().LevelUp(3);
    EXPECT_EQ(Farm().UpgradePrice.Value(), 7.868609286400043);
    BuyBy(BuyMultiplier::Ten);
    // Ten levels cost a geometric sum: the price at level 10 times (1.07^10 - 1) / 0.07, about
    // 7.87 * 13.82.
    EXPECT_EQ(Farm().UpgradePrice.Value(), 108.7162576672937);
}

TEST_F(DistrictTest, MaxBuysWhatTheCoinsCoveredBeforeTheyWereSpent) {
    Farm().LevelUp(10);
    BuyBy(BuyMultiplier::Max);
    SetCoins(100);
    // Read before the purchase, because Upgrade changes the price. From level 10, nine levels cost
    // about 94.25 and ten about 108.72, so 100 coins buy nine. The number of levels must be
    // settled before the coins go: the 5.75 left over would not cover even one.
    const double price = Farm().UpgradePrice.Value();
    Farm().Upgrade();
    EXPECT_EQ(Farm().level.Value(), 19);
    EXPECT_EQ(Coins(), 100 - price);
    // A purchase of nine levels counts as one.
    EXPECT_EQ(Farm().totalBuy.Value(), 1);
    EXPECT_FALSE(Farm().canBuyUpgrade.Value());
}

TEST_F(DistrictTest, NextBuysUpToTheNextMilestoneAndNothingAfterTheLast) {
    SetCoins(1e6);
    BuyBy(BuyMultiplier::Next);
    // The first three presses land on the farm's milestones. The fourth finds none beyond 50 and
    // leaves the level alone.
    for (int level : {10, 25, 50, 50}) {
        Farm().Upgrade();
        EXPECT_EQ(Farm().level.Value(), level);
    }
}

TEST_F(DistrictTest, OnlyARealPurchaseIsAnnounced) {
    int purchases = 0;
    GameEvents::Get().OnDistrictPurchased.Subscribe(Forever(), [&] { ++purchases; });
    // The largest double below 60 is still too little, while exactly 60 is enough.
    SetCoins(std::nextafter(60.0, 0.0));
    Mill().Buy();
    EXPECT_EQ(purchases, 0);
    EXPECT_FALSE(Mill().isPurchased.Value());

    SetCoins(60);
    Mill().Buy();
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(Mill().isPurchased.Value());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(DistrictTest, AnOverflowedPriceBuysNothingAndLeavesTheWalletWhole) {
    Mine().LevelUp(5000);
    SetCoins(1e308);
    for (BuyMultiplier multiplier : EnumValues<BuyMultiplier>()) {
        BuyBy(multiplier);
        Mine().Upgrade();
        // A NaN price would be dangerous because each ordered comparison with NaN is false, so a
        // check for too high a price would let it through. The loop covers all multipliers, since
        // they reach the price by different counts of levels.
        EXPECT_FALSE(std::isnan(Mine().UpgradePrice.Value())) << EnumName(multiplier);
        EXPECT_EQ(Mine().level.Value(), 5000);
        EXPECT_EQ(Coins(), 1e308);
    }
}

TEST_F(DistrictTest, BenefitsStackAndCanBeTakenBack) {
    Give({"mill", BenefitType::Discount, 0.5f});
    Give({"mill", BenefitType::Discount, 0.25f});
    // Discounts multiply instead of adding up: 60 * 0.5 * 0.75 = 22.5, where a sum would give 15.
    // Taking back the 0.25 therefore leaves 60 * 0.5 = 30.
    EXPECT_EQ(Mill().BuyPrice.Value(), 22.5);
    EXPECT_EQ(Farm().BuyPrice.Value(), 4);
    Blackboard::BenefitManager().SubtractBenefitToDistrict(Mill(), BenefitType::Discount, 0.25f);
    EXPECT_EQ(Mill().UpgradePrice.Value(), 30);

    // Two halves make one whole free level, which counts as a purchase although internalLevel
    // stays 0.
    Give({"mill", BenefitType::LevelUp, 0.5f});
    EXPECT_FALSE(Mill().isPurchased.Value());
    Give({"mill", BenefitType::LevelUp, 0.5f});
    EXPECT_TRUE(Mill().isPurchased.Value());
    EXPECT_EQ(Mill().internalLevel().Value(), 0);

    // Without a district Id a benefit reaches all districts. The mill then earns 20 * 2 * 3 = 120
    // a second.
    Give({BenefitType::Speed, 2});
    Give({BenefitType::Profit, 3});
    EXPECT_EQ(Farm().timer->collectTime.Value(), 1);
    EXPECT_EQ(Mill().profitPerSecond(), 120);

    Blackboard::BenefitManager().GiveBenefitToDistrict(Mill(), BenefitType::Gem, 1);
    EXPECT_TRUE(TestLog::TakeError("Type Gem is not for district."));
}

TEST_F(DistrictTest, EachNewMayorIsAnnouncedOnceAndOnlyTheirDistrictsCountAsRunning) {
    int mayors = 0;
    GameEvents::Get().OnMayorPurchased.Subscribe(Forever(), [&] { ++mayors; });
    Mill().LevelUp(1);
    EXPECT_EQ(Blackboard::DistrictManager().GetTotalProfitPerSecond(true), 0);
    EXPECT_EQ(Blackboard::DistrictManager().GetTotalProfit(3), 60);

    Give({"mill", BenefitType::Auto, 1});
    Give({BenefitType::Auto, 1});
    // The mill already has its mayor when the second benefit arrives, so that one announces just
    // the other two. Those districts are at level 0 and add nothing to the 20 a second.
    EXPECT_EQ(mayors, 3);
    EXPECT_EQ(Blackboard::DistrictManager().GetTotalProfitPerSecond(true), 20);
}

TEST_F(DistrictTest, ProfitFollowsTheGlobalFactor) {
    Mill().LevelUp(1);
    GlobalModifier& global = Blackboard::Global();
    global.SetHeirloomProfit(0.5);
    global.SetCrestHeirloomPRofit(0.25);
    global.ActivateVideoBonusProfit(2);
    global.SetItemsMultiplier(1.5);
    // The two heirloom shares are added to 1 before the other factors multiply: 10 * (1 + 0.5 +
    // 0.25) * 2 * 1.5 = 52.5.
    EXPECT_EQ(Mill().profit.Value(), 52.5);
}

}  // namespace

}  // namespace Tarnvale::Hollowmere
