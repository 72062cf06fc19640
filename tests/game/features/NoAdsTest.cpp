/*
 * Checks how long the limited and the permanent no-ads options last, what the permanent one does
 * to skip tickets, and that the tuning names a fitting product for each. Time passes mostly
 * through restarts with an absence, so the grants are also shown to survive in the save.
 */
#include <fstream>
#include <sstream>

#include "engine/host/Host.h"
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
    // The second grant on day 3 moves the end to day 10. It neither keeps the first end on day 7
    // nor adds up to day 14.
    Option().PurchaseLimitedNoAdds();

    // Five seconds remain at this start, and the seven that follow cross the end while the game is
    // running.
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
    // 12 tickets at 10 gems each give 120, and the tickets are used up.
    EXPECT_EQ(wallet.gems().Value(), gems + 120);
    EXPECT_EQ(wallet.skipAdsTicket().Value(), 0);

    // A limited grant on top of the permanent option must not replace it with one that runs out.
    Option().PurchaseLimitedNoAdds();
    Restart(400 * Day);
    EXPECT_TRUE(IsOn());
    EXPECT_FALSE(Option().IsLimited());
}

class NoAdsContentTest : public GameTest {};

TEST_F(NoAdsContentTest, BothProductsMustBeInTheCatalogueAndGrantTheirOption) {
    std::stringstream shipped;
    shipped << std::ifstream(Host::AssetDirectory() + "/data/GameParameters.json").rdbuf();
    // The first fault names a product that does not exist; the second names one that exists but
    // grants the limited option in place of the permanent one.
    const struct {
        const char* from;
        const char* to;
        const char* error;
    } faults[] = {
        {R"("noads_week")", R"("noads_month")", "field noAdsSettings.limitedProductId: names no product"},
        {R"("noads_forever")", R"("noads_week")", "field noAdsSettings.permanentProductId: names a product without"},
    };
    for (const auto& [from, to, error] : faults) {
        // Each case starts from the shipped text again, so the faults do not pile up.
        std::string tuning = shipped.str();
        tuning.replace(tuning.find(from), std::string_view(from).size(), to);
        ReplaceRecord("GameParameters", tuning);
        Start();
        EXPECT_TRUE(TestLog::TakeError(std::string("data/GameParameters.json, ") + error)) << error;
        Crash();
    }
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
