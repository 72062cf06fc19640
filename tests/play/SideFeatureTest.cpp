#include <fstream>

#include "engine/assets/Json.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "game/core/format/GameUtility.h"
#include "game/core/save/Persistence.h"
#include "game/core/save/SavedNumber.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/calendars/AngbaoMenu.h"
#include "game/features/calendars/NewPlayerRewardManager.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/features/paperplane/Paperplane.h"
#include "game/features/specialoffers/SpecialOffer.h"
#include "game/features/specialoffers/SpecialOfferManager.h"
#include "game/features/treasureship/LoadedChestManager.h"
#include "game/features/tribute/TributeFlagManager.h"
#include "game/features/tribute/TributeMenus.h"
#include "game/features/weeklygems/WeeklyGemsManager.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"
#include "game/ui/popups/NotificationMenu.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr double Day = 24 * 3600;

// A late kingdom, on the map with its welcome popups put away, where every side feature is unlocked.
struct SideFeatureTest : PlayTest {
    SideFeatureTest() : PlayTest(StartGame, {}, "late") {
        Do("enter");
        Do("back");
        Do("back");
    }

    static double Gems() { return Blackboard::Inventory().gems().Value(); }
    static WeeklyGemsManager& Pass() { return WeeklyGemsManager::Instance(); }
    // The entry as the save file in storage holds it.
    std::string Stored(std::string_view key) const {
        return Json::Parse(dataDirectory.Read("Brindlemark_1.json"))[key].StringOr("");
    }
};

// A close refused because another popup lies above the envelope grants nothing; the close that succeeds grants once.
TEST_F(SideFeatureTest, AnEnvelopeGrantsOnceAfterACloseThatHappened) {
    int granted = 0;
    AngbaoMenu::Open([&] { ++granted; });
    player.Wait(1);
    player.Tap("AngbaoMenu/button");
    NotificationMenu::Open("A messenger is at the gate.", {});
    AngbaoMenu::Close();
    player.Wait(3);
    EXPECT_TRUE(AngbaoMenu::IsOpen());
    EXPECT_EQ(granted, 0);

    player.Back();
    player.Wait(1.5);
    EXPECT_FALSE(AngbaoMenu::IsOpen());
    AngbaoMenu::Close();
    player.Back();
    EXPECT_EQ(granted, 1);
}

// Without a restart the pass ends when its last day does: a claim after it pays nothing, and a pass bought again
// counts its days from the purchase, not from the past end.
TEST_F(SideFeatureTest, AWeeklyPassEndsWithinALongSession) {
    Pass().BuyWeeklyGems();
    Do("until GameRewardsMenu 2");
    player.Back();
    Do("until WeeklyGemsClaimMenu 2");
    player.Back();
    const int days = Pass().Config().days;
    ASSERT_TRUE(Pass().Owned().Value());

    Do("away " + std::to_string((days + 2) * Day));
    player.Wait(2);
    EXPECT_FALSE(Pass().Owned().Value());
    const double gems = Gems();
    Pass().ClaimDailyGems();
    EXPECT_EQ(Gems(), gems);

    Pass().BuyWeeklyGems();
    const double daysLeft = (Pass().EndDate() - TimeCheatDetector::CurrentTime()).TotalDays();
    EXPECT_GT(daysLeft, days - 1);
    EXPECT_LT(daysLeft, days + 1);
}

// Each of these grants is stored as it is made, so that a crash right after it keeps it.
TEST_F(SideFeatureTest, AGrantIsStoredAsItIsMade) {
    const auto coins = [] { return Blackboard::Inventory().coins().Value(); };
    const auto storedCoins = [this] { return SavedNumber::Read(Stored("InventoryState/coins")).value_or(0); };
    const auto plane = [] { return World::Current().Scene().FindBelow<Paperplane>(); };
    const std::vector<std::tuple<const char*, std::function<void()>, std::function<double()>, std::function<double()>>>
        grants = {
            {"a free time warp",
             [&coins] {
                 Blackboard::Login().SetLastFreeTimeWarpClaim(DateTime::Epoch());
                 Blackboard::Login().ClaimFreeTimewarp(1e6 + 1000 * coins());
             },
             coins, storedCoins},
            {"a tribute", [] { TributeClaimMenu::Open().OnClaim(); }, coins, storedCoins},
            {"a caught plane",
             [&plane] {
                 plane()->ShowPaperPlane();
                 plane()->OnPlaneClicked();
                 plane()->GiveReward(false);
             },
             coins, storedCoins},
            {"a load of the ship", [] { LoadedChestManager::Instance().AddWatch(); },
             [] { return LoadedChestManager::Instance().TotalWatch(); },
             [this] { return Json::Parse(Stored("LoadedChestState"))["totalWatch"]["value"].AsDouble(); }},
        };
    for (const auto& [grant, make, measure, stored] : grants) {
        SCOPED_TRACE(grant);
        Blackboard::Inventory().coins().Set(0);
        Persistence::Instance().SyncFile();
        player.Wait(0.1);
        const double before = measure();
        make();
        const double granted = measure();
        ASSERT_GT(granted, before);
        player.Wait(0.1);
        EXPECT_GE(stored(), granted);
    }
}

// The day of purchase pays through its claim popup, which comes back at the next start when the game ends before it is
// tapped; once claimed, it does not come back that day.
TEST_F(SideFeatureTest, AWeeklyPassPaysItsPurchaseDayWhenTheGameEndsBeforeTheClaim) {
    for (const char* end : {"crash", "restart"}) {
        SCOPED_TRACE(end);
        const double gems = Gems();
        Pass().BuyWeeklyGems();
        player.Wait(0.5);
        Do(end);
        Do("enter");
        Do("until WeeklyGemsClaimMenu 5");
        player.Back();
        player.Wait(1);
        EXPECT_EQ(Gems(), gems + Pass().Config().initialGems + Pass().Config().gemsPerDay);
        Do("restart");
        Do("enter");
        player.Wait(2);
        EXPECT_FALSE(IsActive("WeeklyGemsClaimMenu"));
    }
}

// A moment stored while a clock was ahead is taken as now, and what waits on it comes after its usual wait.
TEST_F(SideFeatureTest, AMomentStoredAfterNowIsTakenAsNow) {
    const Json ahead = Json::Parse(R"({"value": "9999-12-30T00:00:00.0000000"})");
    Preferences::Current().SetString("PlaneLastActiveTime", "9999-12-30T00:00:00.0000000");
    std::ifstream late(std::string(TEST_SAVES) + "/late.json");
    Json kingdom = Json::Parse(std::string(std::istreambuf_iterator<char>(late), {}));
    const auto record = [&ahead](std::initializer_list<std::pair<const char*, Json>> fields) {
        Json fieldsOf = Json::Object{};
        for (const auto& [name, value] : fields) fieldsOf.Set(name, value.IsNull() ? ahead : value);
        return fieldsOf;
    };
    const Json one = Json::Parse(R"({"value": 1})"), none = Json::Parse(R"({"value": 0})");
    kingdom.Set("LoadedChestState", record({{"lastClaimedTime", {}}, {"totalWatch", one}}));
    kingdom.Set("NewPlayerRewardState", record({{"lastClaimedTime", {}}, {"totalClaimed", none}}));
    kingdom.Set("PlayerFreeRewardState", record({{"freeGemsLastClaim", {}}, {"freeTimeWarpLastClaim", {}}}));
    kingdom.Set("special_offer_001", record({{"shown", Json::Parse(R"({"value": true})")}, {"offeredAt", {}}}));
    dataDirectory.Write("ahead.json", kingdom.ToString());
    Do("start " + dataDirectory.PathOf("ahead.json"));
    Do("enter");
    player.Wait(2);
    Do("away " + std::to_string(2 * Day));
    player.Wait(2);
    EXPECT_TRUE(LoadedChestManager::Instance().isClaimable.Value());
    EXPECT_TRUE(NewPlayerRewardManager::Instance().isEligibleForClaim.Value());
    EXPECT_TRUE(Blackboard::Login().freeGemsClaimable.Value());
    EXPECT_TRUE(Blackboard::Login().freeTimeWarpClaimable.Value());
    EXPECT_FALSE(SpecialOfferManager::Instance().specialOffers.front()->state->shown.Value());

    // The clock set back while the game runs: a wait counted from before goes on from now.
    TributeFlagManager& tribute = TributeFlagManager::Instance();
    tribute.Grant();
    Blackboard::Login().SetLastFreeTimeWarpClaim(TimeCheatDetector::CurrentTime());
    Do("away -7200");
    player.Wait(1);
    EXPECT_LE(Blackboard::Login().FreeTimeWarpTimeRemainingUntilNextClaim(), 8 * 3600);
    Do("wait " + std::to_string(tribute.Config().spawnInterval + 5));
    EXPECT_GT(tribute.AvailableTributes() + static_cast<int>(IsActive("TributeClaimMenu")), 0);
    EXPECT_GT(World::Current().Scene().FindBelow<Paperplane>()->SecondsSinceLastClaimed(), 0);
}

// The first load starts the voyage, whose time both timers show at once, not a second later.
TEST_F(SideFeatureTest, TheShipsTimersShowTheVoyageFromItsFirstLoad) {
    Blackboard::TutorialManager().state->Complete(FirstUseTutorial::LoadedChest);
    player.Tap("treasureShip/button");
    Do("until LoadedChestMenu 2");
    ASSERT_EQ(LoadedChestManager::Instance().TotalWatch(), 0);
    LoadedChestManager::Instance().AddWatch();
    const std::string voyage = GameUtility::ToDynamicTimeString(LoadedChestManager::Instance().SecondsLeft());
    EXPECT_EQ(TextAt("LoadedChestMenu/timerText"), voyage);
    EXPECT_EQ(TextAt("treasureShip/timerText"), voyage);
}

// On a second device, or after a restore, the ship's tutorial may be completed already: the badge still goes.
TEST_F(SideFeatureTest, TheShipsFirstTimeBadgeGoesAtTheFirstTapWhateverTheTutorialsRecord) {
    Blackboard::TutorialManager().state->Complete(FirstUseTutorial::LoadedChest);
    ASSERT_TRUE(IsActive("treasureShip/notif"));
    player.Tap("treasureShip/button");
    Do("until LoadedChestMenu 2");
    player.Back();
    player.Wait(1);
    EXPECT_FALSE(IsActive("treasureShip/notif"));

    Do("restart 60");
    Do("enter");
    Do("back");
    Do("back");
    EXPECT_FALSE(IsActive("treasureShip/notif"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
