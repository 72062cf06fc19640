/*
 * Starts games through PlayTest, sends them text commands and checks what the autoplayer and the
 * monkey bring about. The "autoplay" command answers JSON, and the Autoplay helper cuts its events
 * down to the strings that most tests match against. Some tests first write revenue, flags or
 * heirlooms straight into the game's shared state, so that a decision comes up within seconds of
 * play. The new player tests look at the saved backup instead of the answer, to see which
 * tutorials were completed.
 */
#include <gmock/gmock.h>

#include "engine/scene/Frame.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Pointer.h"
#include "game/core/save/Persistence.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/progression/achievements/AchievementTracker.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialStep.h"
#include "game/variables/SharedAssets.h"
#include "scenes/tutorials/TutorialGraph.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

class AutoplayTest : public PlayTest {
protected:
    AutoplayTest() { Do("enter"); }

    // Plays on in the running game and returns the "what" of each event, in the order of the
    // answer. Game state carries over from one call to the next within a test.
    std::vector<std::string> Autoplay(int seconds) {
        const Json answer = Do("autoplay " + std::to_string(seconds));
        std::vector<std::string> deeds;
        for (const Json& event : answer["events"].Items()) deeds.push_back(event["what"].AsString());
        return deeds;
    }
};

// A new player meets the first tutorials, which the autoplayer and the monkey follow by their fingers and dialogues.
struct NewPlayerAutoplayTest : PlayTest {
    NewPlayerAutoplayTest() : PlayTest(StartGame, {}, NewPlayer) { Do("enter"); }

    static std::vector<std::string> Completed() {
        // The backup is JSON whose TutorialState entry is a string that holds JSON itself, hence
        // the two parses.
        const Json record = Json::Parse(Json::Parse(Persistence::GetBackupData())["TutorialState"].AsString());
        std::vector<std::string> ids;
        for (const Json& id : record["completedTutorials"].Items()) ids.push_back(id.AsString());
        return ids;
    }
};

const std::vector<std::string> FirstTutorials = {"Tutorial Intro", "Tutorial First District",
                                                 "Tutorial Second District"};

TEST_F(NewPlayerAutoplayTest, TheAutoplayerFollowsTheFirstTutorials) {
    Do("autoplay 60");
    EXPECT_THAT(Completed(), IsSupersetOf(FirstTutorials));
}

TEST_F(NewPlayerAutoplayTest, SoDoesTheMonkey) {
    Do("monkey 300");
    EXPECT_THAT(Completed(), IsSupersetOf(FirstTutorials));
}

// A lesson that shows nothing and waits for what never comes: nothing is dark and every control takes its tap.
struct TutorialStall : TutorialStateMachine<TutorialStall> {};
struct TutorialStall_Wait : TutorialStep<TutorialStall> {
    void OnEnter() override {}
};

TEST_F(AutoplayTest, TheMonkeyReportsALessonThatStaysOnOneStep) {
    // The template has to be registered before ShowTutorial asks for it by name.
    Templates::Register("Tutorial Stall", [](Object& root) {
        UI::AddTutorialRoot<TutorialStall>(root, JourneyEventName::TutorialOverall);
        UI::AddStepGraph<TutorialStall_Wait>(root);
    });
    Blackboard::TutorialManager().ShowTutorial("Tutorial Stall", true);
    const Json answer = Play::RunLine(player, "monkey 3000").value();
    // An answer without an error reads as "none", so a monkey that notices nothing fails here with
    // a plain message.
    EXPECT_THAT(answer["error"].StringOr("none"), testing::HasSubstr("Tutorial Stall is stuck"));
}

TEST_F(AutoplayTest, BuildsAKingdomWithAtMostTwoTapsASecond) {
    std::vector<double> taps;
    // Declared after taps and so destroyed before it; the callback writes to taps by reference.
    Scope watching;
    Pointer::Current().OnDown().Subscribe(watching.Current(), [&] { taps.push_back(Frame::Time(Clock::Real)); });
    const double start = Frame::Time(Clock::Real);

    EXPECT_THAT(Autoplay(600),
                IsSupersetOf({"district bought: district_001", "district bought: district_003",
                              "mayor hired: mayor_002", "chapter reached: 2", "renovation bought: renovation_001"}));
    EXPECT_GT(AchievementManager::Instance().trackers.front()->state->completeCount.Value(), 0);
    // The seconds given to autoplay pass on the real clock of the game: 600 asked for, 600 gone
    // by, within a hundredth.
    EXPECT_NEAR(Frame::Time(Clock::Real) - start, 600, 0.01);
    // Two taps a second means 0.5 s between neighbours; 0.499 leaves room for rounding. The loop
    // starts at 1 because each tap is compared with the one before it.
    for (std::size_t index = 1; index < taps.size(); ++index) ASSERT_GT(taps[index] - taps[index - 1], 0.499);

    // An answer covers its own stretch of play only: district_001 was bought in the 600 seconds
    // above and must not be told again.
    EXPECT_THAT(Autoplay(1), testing::Not(Contains("district bought: district_001")));
}

// What lasts as long as the scene is looked up once, and looked up again in the next.
TEST_F(AutoplayTest, CatchesPlanesAfterARestartToo) {
    // Plays 400 more seconds at each call and counts the earnings whose source is a paper plane,
    // so the same measure serves before and after the restart.
    const auto planesCaught = [this] {
        const Json answer = Do("autoplay 400");
        return std::ranges::count_if(answer["earnings"].Items(),
                                     [](const Json& earning) { return earning["source"].AsString() == "Paperplane"; });
    };
    EXPECT_GT(planesCaught(), 0);
    Do("restart");
    Do("enter");
    EXPECT_GT(planesCaught(), 0);
}

TEST_F(AutoplayTest, ClosesWhatIsOpen) {
    // A menu left open would also show up in the next round, so the name is printed to tell which
    // one failed first.
    for (const std::string menu :
         {"CastleMenu", "ConfirmationMenu", "GameRewardsMenu", "NotificationMenu", "UpgradeMenu"}) {
        Do("open " + menu);
        Autoplay(3);
        EXPECT_THAT(Play::OpenMenus(), IsEmpty()) << menu;
    }
}

TEST_F(AutoplayTest, BuysAnHeirloomUpgradeDespiteTheWarning) {
    for (const char* flag : {"unlockMenuUpgrade", "unlockUpgradeHeirloom"}) SharedAssets::Flag(flag).Set(true);
    // Twelve times the price of the first upgrade, so buying it spends one twelfth of the free
    // heirlooms.
    Blackboard::Inventory().freeHeirloom().Set(Blackboard::UpgradeManager().heirloomUpgrade->items[0]->UpgradeCost() *
                                               12);
    EXPECT_THAT(Autoplay(5), Contains("heirloom upgrade bought: heirloom_001"));
}

TEST_F(AutoplayTest, MakesAnOfferingOnlyWhenItDoublesTheProfitAndThereIsTimeToRebuild) {
    Blackboard::PlayerJourney().lifetimeRevenue().Set(1e13);
    SharedAssets::Flag("unlockMenuRebuild").Set(true);
    EXPECT_THAT(Autoplay(300), testing::Not(Contains("offering made")));

    // With 400 times the revenue of the first case an offering is still not made in the first 60
    // seconds, but exactly one is made in the 600 that follow. A second one would fail the test as
    // well.
    Blackboard::PlayerJourney().lifetimeRevenue().Set(4e15);
    EXPECT_THAT(Autoplay(60), testing::Not(Contains("offering made")));
    const auto deeds = Autoplay(600);
    EXPECT_THAT(deeds, Contains("offering made").Times(1));
    EXPECT_THAT(deeds, Contains("mayor hired: mayor_002"));
    EXPECT_NEAR(Blackboard::Inventory().claimedHeirloom().Value(), 300, 1);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
