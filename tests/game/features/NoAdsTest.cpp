#include "game/core/time/TimeCheatDetector.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr double Day = 24 * 3600;

class NoAdsTest : public GameTest {
protected:
    NoAdsTest() { Start(); }

    static NoAdsManager& Option() { return NoAdsManager::Instance(); }
    static bool IsOn() { return Option().NoAds().Value(); }
};

TEST_F(NoAdsTest, TheLimitedOptionEndsSevenDaysAfterItsLastGrant) {
    EXPECT_FALSE(IsOn());
    Option().PurchaseLimitedNoAdds();
    Restart(3 * Day);
    Option().PurchaseLimitedNoAdds();

    Restart(7 * Day - 5);
    EXPECT_TRUE(IsOn());
    RunSeconds(7);
    EXPECT_FALSE(IsOn());
}

TEST_F(NoAdsTest, ThePermanentOptionTurnsTicketsIntoGemsAndOutlastsALimitedGrant) {
    Inventory& wallet = Blackboard::Inventory();
    const double gems = wallet.gems().Value();
    Tuning().noAdsSettings.gemsPerAdsSkipTicket = 10;
    wallet.skipAdsTicket().Set(12);

    Option().PurchaseNoAds();
    EXPECT_EQ(wallet.gems().Value(), gems + 120);
    EXPECT_EQ(wallet.skipAdsTicket().Value(), 0);

    Option().PurchaseLimitedNoAdds();
    Restart(400 * Day);
    EXPECT_TRUE(IsOn());
    EXPECT_FALSE(Option().IsLimited());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
