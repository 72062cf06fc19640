#include "engine/storage/Preferences.h"
#include "game/core/save/Persistence.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/TopUIMenu.h"
#include "game/hud/TopUIView.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/views/MissionClaimView.h"
#include "game/progression/profile/ProfileMenu.h"
#include "game/root/Configurations.h"
#include "game/tutorials/presentation/TutorialRenderer.h"
#include "game/ui/states/StateMachine.h"
#include "play/tutorials/LessonTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr char ClaimTutorial[] = "Tutorial Claim Mission Reward";
constexpr char FirstClaim[] = "First Tutorial Claim Mission Reward";

struct FirstUseTutorialsTest : LessonTest {
    FirstUseTutorialsTest() : LessonTest("early") {}

    static bool IsMissionPanelLifted() {
        return Find("missionPlace").Child("missionProgress").Find<TutorialRenderer>() != nullptr;
    }

    // The first mission of the content, met at once.
    void CompleteAMission() {
        Configurations::GetArray<MissionConfig>().front().RunThisMission();
        player.Wait(3.5);
        Target& target = *Blackboard::MissionManager().currentMission->target;
        target.progress.Set(target.maxProgress.Value());
        player.Wait(0.5);
    }
};

// Started over another panel after a restart, it brings the profile up itself.
TEST_F(FirstUseTutorialsTest, TheProfileTutorialFindsTheProfileWhateverIsOpen) {
    player.Tap("upgradesTab");
    player.Wait(1);
    Show("Tutorial Statistic");
    ReadTheNextDialogue();
    EXPECT_TRUE(ProfileMenu::IsOpen());
    for (const char* line : {"Tutorial 1", "Tutorial 2"}) {
        EXPECT_EQ(Find("ProfileMenu/stateMachine").Get<FSM::StateMachine>().CurrentState()->StateName(), line);
        ExpectTheWordsToStay("ProfileMenu/dialogue");
        TouchAnywhere();
    }
    ReadUntilCompleted("Tutorial Statistic");
    EXPECT_TRUE(ProfileMenu::IsOpen());
}

TEST_F(FirstUseTutorialsTest, TheProfileStartsItsTutorialOnlyUntilItIsDone) {
    State().completedTutorials.clear();
    player.Tap("statisticsTab");
    player.Wait(0.5);
    EXPECT_TRUE(IsRunning("Tutorial Statistic"));
    EXPECT_TRUE(ProfileMenu::IsOpen()) << "no panel is closed";
}

// Its first words are marked on the device at once.
TEST_F(FirstUseTutorialsTest, AFinishedMissionIsClaimedByTaps) {
    CompleteAMission();
    ASSERT_TRUE(IsRunning(ClaimTutorial));
    EXPECT_EQ(Preferences::Current().GetString(FirstClaim), "1");
    EXPECT_TRUE(IsMissionPanelLifted());
    PressWhatIsPointedAt("missionClaimView/button");
    EXPECT_FALSE(IsMissionPanelLifted());
    ReadUntilCompleted(ClaimTutorial);
    EXPECT_FALSE(Blackboard::MissionManager().currentMission);

    CompleteAMission();
    EXPECT_FALSE(Play::StoryIsPlaying()) << "the first words are said once a device";
    PressWhatIsPointedAt("missionClaimView/button");
    ReadUntilCompleted(ClaimTutorial);
}

// A claim tutorial that comes back after a restart, with the mission claimed before the crash, is no dead end, and
// says nothing of a claim: its first words wait for a mission to claim.
TEST_F(FirstUseTutorialsTest, AClaimTutorialWithNothingToClaimGivesThePanelBackAndSaysNothing) {
    for (const char* firstClaim : {"1", "0"}) {
        SCOPED_TRACE(firstClaim);
        Preferences::Current().SetString(FirstClaim, firstClaim);
        State().SetTutorial(ClaimTutorial);
        Do("restart");
        Do("enter");
        for (int turn = 0; turn < 10; ++turn) {
            player.Wait(0.2);
            EXPECT_FALSE(Play::StoryIsPlaying());
        }
        ReadUntilCompleted(ClaimTutorial);
        EXPECT_FALSE(IsMissionPanelLifted());
        EXPECT_FALSE(IsBlocked());
        EXPECT_TRUE(MainMenuHUD::Instance().topUI->topUIView->missionClaimView->button->interactable.Value());
        EXPECT_EQ(Preferences::Current().GetString(FirstClaim), firstClaim);
    }
}

// A game left while the finger is on the claim comes back with the mission still to claim: the tutorial waits for the
// mission panel to spell its goal out again and pop its claim up, and then points at it.
TEST_F(FirstUseTutorialsTest, AClaimTutorialBackAfterACrashAtItsClaimPointsAtTheClaim) {
    for (const char* leave : {"crash", "restart"}) {
        SCOPED_TRACE(leave);
        CompleteAMission();
        for (int turn = 0; turn < 50 && Play::TutorialTarget() != &Find("missionClaimView/button"); ++turn) {
            ReadToTheEnd();
            player.Wait(0.2);
        }
        Do(leave);
        Do("enter");
        PressWhatIsPointedAt("missionClaimView/button");
        ReadUntilCompleted(ClaimTutorial);
        EXPECT_FALSE(Blackboard::MissionManager().currentMission);
    }
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
