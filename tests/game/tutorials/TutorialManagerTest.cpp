/*
 * Drives the tutorial queue through a running game, from request to completion, save and crash.
 * Three registered tutorials share one builder, and their steps wait for two gates that the tests
 * open by hand. A test asks the manager for tutorials, waits a moment for the begin, opens the
 * gates in turn, and then compares the tutorials living in the scene with what the state has
 * recorded. Since the tutorials listen to the same gates, a gate has to be closed again before the
 * next tutorial needs it.
 */
#include <gmock/gmock.h>

#include "engine/assets/Json.h"
#include "game/core/conditions/TargetConstructor.h"
#include "game/core/events/GameEvents.h"
#include "game/core/save/Persistence.h"
#include "game/core/wallet/Inventory.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/tutorials/TutorialTemplates.h"
#include "game/ui/popups/CreditsMenu.h"
#include "scenes/tutorials/TutorialGraph.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using testing::ElementsAre;

struct Gates {
    std::array<Reactive<bool>, 2> open;
};

// The gates live in a Slot and not in a tutorial, so steps and tests reach the same two without
// knowing each other. Any index but 0 or 1 throws.
Reactive<bool>& Gate(int index) {
    return Slot<Gates>().open.at(index);
}

// A tutorial of two steps, each of which waits for its gate to open.
struct GatedTutorial : BaseTutorialStateMachine {
    void Construct() override {
        BaseTutorialStateMachine::Construct();
        AnimatorStateMachine::ConstructAllStates<GatedTutorial>(*this, GetAnimator());
    }
};

// Index picks the gate: step 0 finishes on gate 0, step 1 on gate 1.
template <int Index>
struct GatedTutorial_Step : TutorialStep<GatedTutorial> {
    void OnEnter() override {
        // The subscription ends with the state, so a gate that opens later cannot finish a step
        // that is already over.
        Gate(Index).Subscribe(UntilStateLeft(), [this](bool isOpen) {
            if (isOpen) FinishStep();
        });
    }
};

void BuildGatedTutorial(Object& root) {
    UI::AddTutorialRoot<GatedTutorial>(root, JourneyEventName::TutorialOverall);
    UI::AddStepGraph<GatedTutorial_Step<0>, GatedTutorial_Step<1>>(root);
}

// The game knows three more tutorials, also after a crash.
void StartWithGatedTutorials() {
    // Registered before the game starts, so that a tutorial resumed from the save finds its
    // template.
    for (const char* name : {"Tutorial A", "Tutorial B", "Tutorial C"})
        TutorialTemplates::Register(name, BuildGatedTutorial);
    StartGame();
}

struct TutorialManagerTest : PlayTest {
    TutorialManagerTest() : PlayTest(StartWithGatedTutorials) { Do("enter"); }

    static TutorialManager& Manager() { return Blackboard::TutorialManager(); }
    static TutorialState& State() { return *Manager().state; }

    // The tutorials that exist, by id.
    static std::vector<std::string> Living() {
        std::vector<std::string> ids;
        // Reads the scene and not the manager's state, which tells a tutorial that was really
        // built from one that is only recorded as active.
        for (const auto* tutorial : World::Current().Scene().FindAllBelow<BaseTutorialStateMachine>()) {
            ids.push_back(tutorial->Id());
        }
        return ids;
    }

    // The reference points into the live scene, so look the tutorial up again after a crash. If
    // none with this id lives, the exception fails the test and names the id.
    static BaseTutorialStateMachine& Tutorial(std::string_view id) {
        for (auto* tutorial : World::Current().Scene().FindAllBelow<BaseTutorialStateMachine>()) {
            if (tutorial->Id() == id) return *tutorial;
        }
        throw std::runtime_error(std::string(id) + " does not live");
    }

    // Carries the live tutorial through both steps. Each wait lets the step change happen before
    // the gate closes, and the last one lets the next queued tutorial begin, so callers can check
    // it right away. The gates are closed again because the next tutorial needs a fresh opening of
    // the same two.
    void PassBothGates() {
        for (int index : {0, 1}) {
            Gate(index).Set(true);
            player.Wait(0.1);
            Gate(index).Set(false);
        }
        player.Wait(0.1);
    }
};

TEST_F(TutorialManagerTest, OneTutorialLivesAtATimeEachRequestOnceAndEachWithItsOwnWayWithMenus) {
    UI::CreditsMenu::Open();
    // Four requests make two tutorials: the repeats are dropped, and B keeps the false of its
    // first request although the second says true.
    Manager().ShowTutorial("Tutorial A", true);
    Manager().ShowTutorial("Tutorial B", false);
    Manager().ShowTutorial("Tutorial A", true);
    Manager().ShowTutorial("Tutorial B", true);
    player.Wait(0.1);
    EXPECT_THAT(Living(), ElementsAre("Tutorial A"));
    EXPECT_EQ(State().activeTutorial.Value(), "Tutorial A");
    EXPECT_TRUE(Manager().HasActiveTutorial());
    EXPECT_FALSE(UI::CreditsMenu::IsOpen()) << "A's begin closed it";

    UI::CreditsMenu::Open();
    PassBothGates();
    EXPECT_THAT(Living(), ElementsAre("Tutorial B"));
    EXPECT_EQ(State().activeTutorial.Value(), "Tutorial B");
    EXPECT_TRUE(UI::CreditsMenu::IsOpen()) << "B was asked for without closing menus, whatever came after";
    player.Back();
    player.Wait(0.1);
    EXPECT_TRUE(UI::CreditsMenu::IsOpen()) << "the back key rests while a tutorial is under way";

    PassBothGates();
    EXPECT_THAT(Living(), ElementsAre());
    EXPECT_FALSE(Manager().HasActiveTutorial());
    // A superset, since other tutorials may have been completed on the way into the game.
    EXPECT_THAT(State().completedTutorials, testing::IsSupersetOf({"Tutorial A", "Tutorial B"}));

    Manager().ShowTutorial("Tutorial A", true);
    player.Wait(0.1);
    EXPECT_THAT(Living(), ElementsAre("Tutorial A")) << "a completed tutorial may run again";
}

TEST_F(TutorialManagerTest, ASuccessorLivesAtOnceAndTheQueueWaitsForIt) {
    Manager().ShowTutorial("Tutorial A", true);
    player.Wait(0.1);
    Manager().ShowTutorial("Tutorial B", true);
    Manager().ShowTutorial("Tutorial C", true);
    // B and C are queued in this order, but the successor named on A goes ahead of B and uses up
    // its own request. The run is A, C, B and then nothing.
    World::Current().Scene().FindBelow<BaseTutorialStateMachine>()->nextTutorial = "Tutorial C";

    PassBothGates();
    EXPECT_THAT(Living(), ElementsAre("Tutorial C"));
    PassBothGates();
    EXPECT_THAT(Living(), ElementsAre("Tutorial B")) << "C was not asked for twice";
    PassBothGates();
    EXPECT_THAT(Living(), ElementsAre());
}

TEST_F(TutorialManagerTest, AnEarlyBeginOfTheRewardTutorialWaitsForTheLiveOne) {
    Manager().tutorialClaimReward = "Tutorial C";
    Manager().ShowTutorial("Tutorial A", true);
    player.Wait(0.1);
    // Comes while A lives, so it must leave the active id alone and wait for A to end.
    Manager().ShowTutorialClaimMission();
    EXPECT_EQ(State().activeTutorial.Value(), "Tutorial A");

    PassBothGates();
    EXPECT_THAT(Living(), ElementsAre("Tutorial C"));
    EXPECT_EQ(State().activeTutorial.Value(), "Tutorial C");
}

TEST_F(TutorialManagerTest, AnUnknownActiveIdIsForgottenAndTheIntroIsLeftToTheOpening) {
    // An active id with no live tutorial is what loading starts from. For the intro the manager
    // keeps the id but builds nothing.
    State().activeTutorial.Set("Tutorial Intro");
    Manager().LoadCurrentTutorial();
    EXPECT_TRUE(Manager().initialized);
    EXPECT_EQ(State().activeTutorial.Value(), "Tutorial Intro");
    EXPECT_THAT(Living(), ElementsAre());

    // This id is cleared without being counted as completed. If it stayed, the back key would go
    // on resting, which the press below checks.
    State().activeTutorial.Set("Tutorial Long Gone");
    Manager().LoadCurrentTutorial();
    EXPECT_FALSE(Manager().HasActiveTutorial());
    EXPECT_FALSE(State().IsCompleted("Tutorial Long Gone"));
    player.Back();
    player.Wait(0.1);
    EXPECT_TRUE(Play::IsActive("ConfirmationMenu")) << "the back key works again";
}

// Two steps raise: the start, step 0 (the begin), 1, 2, the completion, and step 3 (the completion's own).
TEST_F(TutorialManagerTest, ATutorialReportsItsJourneyInOrderAndIsStoredBeforeItsCompletionIsAnnounced) {
    std::vector<std::string> journey;
    Scope listening;
    SharedAssets::Get<PlumeAssets::JourneyEventGameEvent>("onJourneyEvent")
        .AddListener(listening.Current(), [&](const JourneyEvent& event) {
            journey.push_back(fmt::format("{} {}", EnumName(event.journeyType), event.stepIndex));
        });
    bool wasStoredFirst = false;
    // Reads the backup from inside the completion event, so whatever it finds was stored before
    // listeners heard of the completion. The coins are set while the tutorial runs and must be in
    // the same backup.
    GameEvents::Get().OnTutorialCompleted.Subscribe(listening.Current(), [&] {
        const Json saved = Json::Parse(Persistence::GetBackupData());
        wasStoredFirst = Persistence::Instance().isSaveAllowed &&
                         saved["TutorialState"].AsString().find("Tutorial A") != std::string::npos &&
                         saved["InventoryState/coins"].AsString() == "1234";
    });

    Manager().ShowTutorial("Tutorial A", true);
    player.Wait(0.1);
    Blackboard::Inventory().coins().Set(1234);
    Gate(0).Set(true);
    // The gate has just finished step 0, and this second finish follows with no wait between. If
    // it reached step 1, the tutorial would be over and nothing would live.
    World::Current().Scene().FindBelow<BaseTutorialStateMachine>()->FinishStep();
    player.Wait(0.1);
    Gate(0).Set(false);
    EXPECT_THAT(Living(), ElementsAre("Tutorial A")) << "a second finish in the same step did not skip the next";
    // Step 0 is long over, so gate 0 changes nothing here and gate 1 ends the tutorial.
    PassBothGates();
    EXPECT_TRUE(wasStoredFirst);
    EXPECT_THAT(journey, ElementsAre("JourneyStart 0", "JourneyStep 0", "JourneyStep 1", "JourneyStep 2",
                                     "JourneyComplete 0", "JourneyStep 3"));
}

// The game saves on while a tutorial runs, and what the tutorial gives it gives once, also over a crash.
TEST_F(TutorialManagerTest, ACrashBeforeTheCompletionReplaysTheTutorialKeepsWhatWasEarnedAndGivesNothingTwice) {
    Manager().ShowTutorial("Tutorial A", true);
    player.Wait(0.1);
    EXPECT_TRUE(Persistence::Instance().isSaveAllowed);
    Blackboard::Inventory().coins().Set(1234);
    // The first call grants the gift and records it, the second finds the record. The record is
    // saved too, so the replay after the crash is refused as well.
    EXPECT_TRUE(Tutorial("Tutorial A").GiveOnce("gift"));
    EXPECT_FALSE(Tutorial("Tutorial A").GiveOnce("gift"));
    // Puts coins and gift on disk, so the crash falls after the saving but before the completion.
    Persistence::Instance().SyncFile();
    player.Wait(0.1);
    Do("crash");
    Do("enter");
    EXPECT_EQ(State().activeTutorial.Value(), "Tutorial A") << "resumed from its first step";
    EXPECT_THAT(Living(), ElementsAre("Tutorial A"));
    // A lower bound, which leaves room for coins gained on the way back in.
    EXPECT_GE(Blackboard::Inventory().coins().Value(), 1234);
    EXPECT_FALSE(Tutorial("Tutorial A").GiveOnce("gift"));

    // No SyncFile comes before this second crash: the completion has to have been saved without
    // help.
    PassBothGates();
    Do("crash");
    Do("enter");
    EXPECT_TRUE(State().IsCompleted("Tutorial A"));
    EXPECT_FALSE(Manager().HasActiveTutorial());
    EXPECT_TRUE(State().givenByTutorials.empty()) << "a completed tutorial's gifts are forgotten";
}

TEST_F(TutorialManagerTest, FutureTutorialsWaitForTheFirstTimePhaseAndThenComeInOrder) {
    Manager().LoadFutureTutorial();
    player.Wait(0.1);
    EXPECT_THAT(Living(), ElementsAre());

    // Without rebuilds the first call started nothing. With 99 a single call is enough for more
    // than one tutorial, as B follows A unasked.
    Blackboard::PlayerJourney().rebuildCount().Set(99);
    Manager().LoadFutureTutorial();
    player.Wait(0.1);
    EXPECT_THAT(Living(), ElementsAre("Tutorial A"));
    PassBothGates();
    EXPECT_THAT(Living(), ElementsAre("Tutorial B"));
}

TEST_F(TutorialManagerTest, ConditionsCountBeginsAndCompletionsTheEarlierOneIncluded) {
    // The intro ended before this condition was created, yet it is fulfilled at once, so earlier
    // completions count.
    const Ref<Target> ended = TargetConstructor::Create({TargetType::EndTutorial, "Tutorial Intro"}, false);
    EXPECT_TRUE(ended->isCompleted.Value());
    const Ref<Target> begun = TargetConstructor::Create({TargetType::BeginTutorial, "Tutorial B"}, false);
    // Needs two completions: the first run brings 1, the second begin adds nothing, and the second
    // end makes it 2.
    const Ref<Target> twice = TargetConstructor::Create({TargetType::EndTutorial, "Tutorial B", 2}, false);
    Manager().ShowTutorial("Tutorial B", true);
    player.Wait(0.1);
    EXPECT_TRUE(begun->isCompleted.Value());
    PassBothGates();
    Manager().ShowTutorial("Tutorial B", true);
    player.Wait(0.1);
    EXPECT_FALSE(twice->isCompleted.Value());
    PassBothGates();
    EXPECT_TRUE(twice->isCompleted.Value());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
