#include <string>

#include "game/features/calendars/CnyManager.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The remote flag that starts the season, as our own service's configuration file in the data directory sets it.
constexpr char InSeason[] = R"({"flags": {"show_chapter_progress": true, "event_chinese_newyear": true}})";

// A kingdom with its first district, played by taps until the second one is bought, which unlocks the calendar.
struct LunarCalendarTest : PlayTest {
    void BuySecondDistrict() {
        Do("enter");
        Do("autoplay 50");
        ASSERT_FALSE(IsActive("cny/button"));
        Do("wait 3");
        Do("tap district_002/buyButton");
    }

    // What the save holds, not what the screen shows.
    double Saved(const char* entry) { return std::stod(Do("save")["entries"][entry].AsString()); }
    static const GameReward& Gift(int day) { return CnyManager::Rewards()[static_cast<std::size_t>(day - 1)].reward; }

    // Opens today's gift from the calendar, with the back key pressed at each step, and puts the rewards away.
    void ClaimWithBackAtEveryStep(int day) {
        Do("tap cny/button");
        Do("until CnyMenu 2");
        Do("wait 1");
        Do("tap day" + std::to_string(day) + "/button");
        Do("until dialogueButton 2");
        Do("back");
        Do("back");
        Do("read");
        Do("until AngbaoMenu 2");
        Do("wait 1");
        Do("back");
        Do("until GameRewardsMenu 3");
        Do("wait 1");
        Do("back");
        Do("wait 1");
        EXPECT_FALSE(IsActive("GameRewardsMenu"));
        EXPECT_FALSE(IsActive("AngbaoMenu"));
    }

    void ExpectNothingToClaim() {
        EXPECT_FALSE(IsActive("cny/notif"));
        Do("tap cny/button");
        Do("until CnyMenu 2");
        for (int day = 1; day <= 3; ++day) EXPECT_FALSE(IsActive("day" + std::to_string(day) + "/button")) << day;
        Do("back");
    }
};

TEST_F(LunarCalendarTest, OutOfSeasonTheCalendarNeverShows) {
    BuySecondDistrict();
    Do("autoplay 30");
    EXPECT_FALSE(IsActive("cny/button"));
    EXPECT_EQ(CnyManager::Instance().TotalClaimed(), 0);
}

TEST_F(LunarCalendarTest, InSeasonEachDayPaysItsGiftOnceAndTheNextWaitsForTheNextDate) {
    // The services read their file when the game starts.
    dataDirectory.Write("server.json", InSeason);
    player.Restart();
    BuySecondDistrict();
    Do("until cny/button 5");
    Do("wait 1");
    EXPECT_TRUE(IsActive("cny/notif"));

    // The first tap introduces the season; its button, or the back key, leads on to the calendar.
    Do("tap cny/button");
    Do("until CnyIntroMenu 2");
    Do("wait 1");
    Do("back");
    Do("until CnyMenu 2");
    Do("wait 1");
    Do("back");

    const double gems = Saved("InventoryState/gems");
    ClaimWithBackAtEveryStep(1);
    ASSERT_EQ(Gift(1).type, GameRewardType::Gems);
    EXPECT_EQ(Saved("InventoryState/gems"), gems + Gift(1).amount);
    ExpectNothingToClaim();

    Do("restart 3600");
    Do("enter");
    Do("wait 3");
    if (IsActive("OfflineCoinsMenu")) Do("back");
    Do("wait 3");
    ExpectNothingToClaim();

    // Past midnight of the claim's date.
    Do("away 50400");
    Do("until OfflineCoinsMenu 5");
    Do("back");
    Do("wait 2");
    EXPECT_TRUE(IsActive("cny/notif"));
    const double tickets = Saved("InventoryState/skipAdsTicket");
    const double gemsBefore = Saved("InventoryState/gems");
    ClaimWithBackAtEveryStep(2);
    ASSERT_EQ(Gift(2).type, GameRewardType::AdsSkipTicket);
    EXPECT_EQ(Saved("InventoryState/skipAdsTicket"), tickets + Gift(2).amount);
    EXPECT_EQ(Saved("InventoryState/gems"), gemsBefore);
    ExpectNothingToClaim();
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
