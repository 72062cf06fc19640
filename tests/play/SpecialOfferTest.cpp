/*
 * Follows two timed offers from the building that brings them to their end. The tenth district
 * turns both on. The first test leafs through them in the shop's carousel, buys one and lets the
 * other run out; the second lets both lapse across restarts and then asks for one again. Time is
 * moved by script commands that take seconds, and the checks read the manager's state beside what
 * the screen shows.
 */
#include <gmock/gmock.h>

#include "engine/text/TextFormat.h"
#include "engine/ui/Carousel.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/features/specialoffers/SpecialOfferManager.h"
#include "game/root/Blackboard.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr double Hour = 3600;

// A kingdom of seven districts with the coins for three more: the tenth brings the offers.
struct SpecialOfferTest : PlayTest {
    SpecialOfferTest() : PlayTest(StartGame, {}, "middle") {
        Do("enter");
        Blackboard::Inventory().Give(TransactionType::Coins, 1e30);
    }

    // Turns false when an offer is bought as well as when its time is up, so the value alone does
    // not tell which of the two happened.
    static bool IsOn(const char* id) { return SpecialOfferManager::Instance().Find(id)->state->shown.Value(); }
    static Carousel& Offers() { return Find("specialOfferSection/scrollSnap").Get<Carousel>(); }

    void Tap(std::string_view path) {
        Do("wait 0.6");
        Do(fmt::format("tap {}", path));
    }

    void BuildUpToTheHarbour() {
        for (const char* district : {"district_008", "district_009", "district_010"}) {
            Tap(fmt::format("{}/buyButton", district));
            // The string_view makes this compare characters, not pointers. For district_008 and
            // district_009 both sides are false, for district_010 both are true.
            EXPECT_EQ(IsOn("special_offer_001"), district == std::string_view("district_010")) << district;
        }
        EXPECT_TRUE(IsOn("special_offer_002"));
        EXPECT_TRUE(IsActive("offerBadge"));
    }
};

TEST_F(SpecialOfferTest, TheHarbourBringsTwoOffersOfWhichOneIsBoughtAndTheOtherRunsOut) {
    BuildUpToTheHarbour();
    Tap("storeTab");
    Do("wait 1");
    ASSERT_EQ(Offers().PageCount(), 2);
    EXPECT_EQ(Offers().CurrentPage().Value(), 0);
    EXPECT_EQ(TextAt("special_offer_001/title"), "Harvest Hamper");

    // A drag to the left, from 800 to 300 at one height, brings in the page on the right.
    Do("drag 800 620 300 620");
    Do("wait 1");
    EXPECT_EQ(Offers().CurrentPage().Value(), 1) << "a flick turns the page, which comes to rest";
    EXPECT_FALSE(IsActive("rightArrow")) << "there is nothing after the last";
    Tap("leftArrow");
    EXPECT_EQ(Offers().CurrentPage().Value(), 0);
    Tap("rightArrow");
    Do("wait 1");
    EXPECT_EQ(Offers().CurrentPage().Value(), 1);

    Do("wait 5.5");
    EXPECT_EQ(Offers().CurrentPage().Value(), 0) << "left alone, it slides on, and round to the first";
    Tap("rightArrow");
    Do("wait 1");
    ASSERT_EQ(Offers().CurrentPage().Value(), 1);

    const double gems = Blackboard::Inventory().gems().Value();
    const double shares = Blackboard::Global().itemsMultiplier.Value();
    // Read before the purchase, which takes this offer's page away.
    const std::vector<std::string> lines = Play::TextsOf(Find("pages/special_offer_002"));
    Tap("special_offer_002/buyButton");
    Tap("StoreSheet/acceptButton");
    Do("wait 1");
    EXPECT_EQ(Blackboard::Inventory().gems().Value(), gems + 2500);
    // The increase plus one, as the seal adds to the multiplier: going from 2 to 2.5 makes the
    // factor 1.5, where dividing would give 1.25.
    const double factor = Blackboard::Global().itemsMultiplier.Value() - shares + 1;
    EXPECT_THAT(lines, testing::Contains(FormatText("Permanent Multiplier X{0}", {factor})))
        << "the line gives the factor that the coffer's seal gives";
    EXPECT_FALSE(IsOn("special_offer_002"));
    EXPECT_TRUE(IsOn("special_offer_001"));
    Tap("GameRewardsMenu/closeButton");
    EXPECT_EQ(Offers().PageCount(), 1);
    EXPECT_EQ(TextAt("special_offer_001/title"), "Harvest Hamper");

    // After 23 hours the hamper is still on offer. One hour more, spent away without a restart,
    // makes 24 and ends it.
    Do(fmt::format("restart {}", 23 * Hour));
    Do("enter");
    Do("back");
    EXPECT_TRUE(IsOn("special_offer_001"));
    EXPECT_TRUE(IsActive("offerBadge"));
    Do(fmt::format("away {}", Hour));
    Do("back");
    Do("wait 2");
    EXPECT_FALSE(IsOn("special_offer_001"));
    EXPECT_FALSE(IsActive("offerBadge"));
}

TEST_F(SpecialOfferTest, BothOffersEndAfterTheirTimeWhileTheGameIsClosed) {
    BuildUpToTheHarbour();
    Do(fmt::format("restart {}", 30 * Hour));
    Do("enter");
    Do("back");  // the earnings of the time away
    // 30 hours are past the first offer's time but within the second's. The 20 that follow make
    // 50, which is past both.
    EXPECT_FALSE(IsOn("special_offer_001"));
    EXPECT_TRUE(IsOn("special_offer_002"));
    Do(fmt::format("restart {}", 20 * Hour));
    Do("enter");
    Do("back");
    EXPECT_FALSE(IsOn("special_offer_002"));
    Do("wait 3");

    Tap("storeTab");
    Do("wait 1");
    EXPECT_FALSE(IsActive("specialOfferSection/scrollSnap"));
    SpecialOfferManager::Instance().Show("special_offer_001");
    EXPECT_FALSE(IsOn("special_offer_001")) << "an offer is shown once in the game's life";
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
