/*
 * Checks the daily reward calendar against a moving clock and damaged saves, and checks that a bad
 * story reference in the tuning is reported at the start. A claim depends on the date and the
 * saved count, while the claimable badge is refreshed by a clock tick. That is why the tests run a
 * little over a second before they read the badge.
 */
#include <fstream>
#include <sstream>

#include "engine/host/Host.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/calendars/NewPlayerRewardManager.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr double Hour = 3600;

class CalendarTest : public GameTest {
protected:
    CalendarTest() {
        Start();
        // Three different amounts show which day was paid: the first claim must add exactly 10.
        Tuning().newPlayerRewards.rewards = {{.type = GameRewardType::Gems, .amount = 10},
                                             {.type = GameRewardType::Gems, .amount = 20},
                                             {.type = GameRewardType::Gems, .amount = 40}};
    }

    static NewPlayerRewardManager& Calendar() { return NewPlayerRewardManager::Instance(); }
    static double Gems() { return Blackboard::Inventory().gems().Value(); }
    static bool Claimable() { return Calendar().isEligibleForClaim.Value(); }
};

TEST_F(CalendarTest, EachDayPaysOnceWhateverTheBadgeStillSays) {
    RunSeconds(1.1);
    ASSERT_TRUE(Claimable());
    const double before = Gems();
    EXPECT_TRUE(Calendar().Claim());
    // Within the same second, before the clock's tick would have refreshed the badge.
    EXPECT_FALSE(Calendar().Claim());
    EXPECT_FALSE(Calendar().Claim());
    EXPECT_EQ(Gems(), before + 10);
    EXPECT_EQ(Calendar().TotalClaimed(), 1);

    // A minute later it is still the same day, so the refusal has to come from the saved claim.
    Restart(60);
    EXPECT_FALSE(Calendar().Claim());
    EXPECT_EQ(Gems(), before + 10);
}

TEST_F(CalendarTest, TheNextDayComesAtMidnightOfTheClaimsDate) {
    RunSeconds(1.1);
    Away(15 * Hour - 70);  // to 23:58:50
    EXPECT_TRUE(Calendar().Claim());
    // This brings the clock to about 23:59:40, still on the date of the claim.
    Away(50);
    EXPECT_FALSE(Claimable());
    Away(30);  // past midnight
    RunSeconds(1.1);
    EXPECT_TRUE(Claimable());
    // The second claim comes some 80 seconds after the first: what counts is the change of date,
    // not 24 hours gone by.
    EXPECT_TRUE(Calendar().Claim());

    // 23 hours after midnight it is still the date of the second claim, so nothing is due.
    Away(23 * Hour);
    RunSeconds(1.1);
    EXPECT_FALSE(Claimable());
}

TEST_F(CalendarTest, ASavedCountPastTheListClaimsNothingAndCrashesNothing) {
    Quit();
    // The record is stored after Quit, so that the next Start reads it. The claim time lies far in
    // the past, which leaves the count of 99 as the reason to refuse; it is brought down to the
    // length of the list.
    Store("NewPlayerRewardState",
          R"({"lastClaimedTime": {"value": "1970-01-01T00:00:00.0000000"}, "totalClaimed": {"value": 99}})");
    Start();
    RunSeconds(1.1);
    EXPECT_FALSE(Claimable());
    EXPECT_FALSE(Calendar().Claim());
    EXPECT_EQ(Calendar().TotalClaimed(), static_cast<int>(NewPlayerRewardManager::Rewards().size()));
}

class SideFeatureContentTest : public GameTest {};

// The side features check their tuning from their own folder; the loading still refuses what they refuse.
TEST_F(SideFeatureContentTest, ADayOfTheLunarCalendarThatNamesNoStoryStopsTheStart) {
    std::stringstream shipped;
    shipped << std::ifstream(Host::AssetDirectory() + "/data/GameParameters.json").rdbuf();
    std::string tuning = shipped.str();
    const std::string_view story = R"("cny_day_1")";
    // The quotes inside the search text keep a longer id with the same beginning from matching. If
    // the id were not found, replace would throw out_of_range.
    tuning.replace(tuning.find(story), story.size(), R"("cny_day_none")");
    ReplaceRecord("GameParameters", tuning);
    Start();
    EXPECT_TRUE(TestLog::TakeError(R"(data/GameParameters.json, field chineseDailyRewards.rewards[0].dialogue: )"
                                   R"(there is no sequence "cny_day_none")"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
