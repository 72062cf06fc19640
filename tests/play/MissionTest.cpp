/*
 * Takes missions from their introduction through progress and claim to the reward, including
 * restarts, replacement and claims made too early. Run() starts a mission and waits out its
 * introduction; Claim() then plays the claim tutorial, which needs the mission's target to be
 * reached. Some tests use the first configured mission, others the fixture's own hoard, whose
 * target is met simply by setting the gems.
 */
#include "apps/brindlemark-play/Story.h"
#include "engine/scene/Templates.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionManagerState.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/tutorials/TutorialTemplates.h"
#include "scenes/tutorials/TutorialGraph.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr double IntroductionSeconds = 3.2;

struct MissionTest : PlayTest {
    MissionTest() { Do("enter"); }

    static MissionManager& Missions() { return Blackboard::MissionManager(); }
    // Looked up afresh on each call, so it stays usable after a restart.
    static District& Field() { return *Blackboard::DistrictManager().districts.front(); }
    static Reactive<double>& Gems() { return Blackboard::Inventory().gems(); }

    void Run(const MissionConfig& config) {
        config.RunThisMission();
        player.Wait(IntroductionSeconds);
    }

    // Through the claim tutorial that each completed mission starts: its words, the claim, and its last word.
    void Claim() {
        player.Wait(1.2);
        ListenToTheEnd();
        player.Tap("missionClaimView/button");
        player.Wait(0.5);
        ListenToTheEnd();
    }

    void ListenToTheEnd() {
        // The wait after each tap gives the next line time to appear; the loop ends when no story
        // button is left.
        while (Object* next = Play::StoryButton()) {
            player.Tap(*next);
            player.Wait(1);
        }
    }

    // Reaching 10 gems completes it and the claim adds 5, so a wallet set to 10 ends at 15. It
    // also names a tutorial to start and a flag to set after the claim.
    const MissionConfig hoard{.name = "hoard",
                              .icon = "Icons/gem",
                              .missionDescriptionKey = "Mission/mission_districts",
                              .target = {TargetType::Currency, "Gems", 10},
                              .reward = {RewardType::Gems, 5},
                              .nextTutorial = "NextLesson",
                              .onComplete = {"unlockQuickbuy"}};
};

TEST_F(MissionTest, GoesOnAfterARestartAndPaysOnce) {
    Field().LevelUp(1);
    Run(Configurations::GetArray<MissionConfig>().front());
    EXPECT_EQ(TextAt("missionProgress/title"), "Collect from the Turnip Field");
    Field().CollectProfitManually();
    Field().CollectProfitManually();

    Do("restart");
    Do("enter");
    player.Wait(IntroductionSeconds);
    // Two of the three harvests were made before the restart, so progress has to come from the
    // save.
    EXPECT_EQ(TextAt("missionProgress/progressText"), "2 / 3");
    EXPECT_FALSE(IsActive("missionClaimView"));

    Field().CollectProfitManually();
    // Read after the last harvest, so that the difference is the reward alone and not the
    // harvest's profit.
    const double coins = Blackboard::Inventory().coins().Value();
    Claim();
    EXPECT_EQ(Blackboard::Inventory().coins().Value(), coins + 10);

    // A second restart shows that the claimed mission neither returns nor is recorded twice.
    Do("restart");
    Do("enter");
    EXPECT_FALSE(IsActive("missionProgress"));
    EXPECT_EQ(Missions().state->completedMissions, std::vector<std::string>{"mission_first_harvests"});
}

TEST_F(MissionTest, AClaimRunsWhatFollowsAndLeavesTheSlotEmpty) {
    // Registered before the claim, which starts this tutorial by name. Its step graph is empty, so
    // it completes by itself within the second waited below.
    TutorialTemplates::Register("NextLesson", [](Object& root) {
        AddTutorialRoot<BaseTutorialStateMachine>(root, JourneyEventName::TutorialClaimMissionReward);
        AddStepGraph<>(root);
    });
    int completions = 0;
    SharedAssets::Event("onMissionCompleted").AddListener(Missions().UntilDestroyed(), [&] { ++completions; });
    Run(hoard);
    Gems().Set(10);
    Claim();

    EXPECT_EQ(Gems().Value(), 15);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SharedAssets::Flag("unlockQuickbuy").Value());
    player.Wait(1);
    EXPECT_TRUE(Blackboard::TutorialManager().state->IsCompleted("NextLesson"));
    EXPECT_FALSE(IsActive("missionProgress"));
    EXPECT_EQ(Missions().state->activeMissionProgress.Value(), 0);
}

TEST_F(MissionTest, AReplacedMissionLeavesNothingBehind) {
    // The gems are there before the mission starts, so it counts what the wallet already holds and
    // can be claimed straight after its introduction.
    Gems().Set(10);
    Run(hoard);
    EXPECT_TRUE(IsActive("missionClaimView"));

    Configurations::GetArray<MissionConfig>().front().RunThisMission();
    // If the replaced mission were still listening, this change would show up as progress of the
    // new one, which counts harvests and must stay at 0.
    Gems().Set(77);
    player.Wait(IntroductionSeconds);
    EXPECT_EQ(Missions().state->activeMissionProgress.Value(), 0);
    EXPECT_FALSE(IsActive("missionClaimView"));
}

TEST_F(MissionTest, AnEarlyClaimPaysNothing) {
    // The two refusals differ: with no mission running the error says so, and with an unfinished
    // one it names that instead. Neither changes the gems.
    Missions().ClaimMissionReward();
    EXPECT_TRUE(TestLog::TakeError("There is no active mission."));

    Run(hoard);
    Missions().ClaimMissionReward();
    EXPECT_TRUE(TestLog::TakeError("This mission is not yet completed!"));
    EXPECT_EQ(Gems().Value(), 0);
}

TEST_F(MissionTest, ThePopupsHandOverToTheTopBar) {
    Do("open MissionStartMenu");
    // Dismissing the start popup with the back key still leaves the mission running, now shown in
    // the top bar.
    Do("back");
    EXPECT_TRUE(IsActive("missionProgress"));

    Do("open MissionRewardMenu");
    player.Wait(1);
    player.Tap("MissionRewardMenu/claimButton");
    EXPECT_FALSE(IsActive("missionProgress"));
    EXPECT_EQ(Missions().state->completedMissions.size(), 1u);
}

TEST_F(MissionTest, EveryShippedMissionRunsAndFitsThePanel) {
    for (const MissionConfig& config : Configurations::GetArray<MissionConfig>()) {
        // Each mission replaces the one before without a claim, so the text of every configured
        // mission gets its turn in the same panel.
        Run(config);
        for (const Play::ScreenItem& item : Play::ScreenItems()) EXPECT_FALSE(item.overflow) << config.name;
    }
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
