#include <gmock/gmock.h>

#include "StoryTest.h"
#include "apps/brindlemark-play/Reach.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// A new player's first minutes, played by taps: the intro, the first district and the second.
struct FirstTutorialsTest : StoryTest {
    FirstTutorialsTest() : StoryTest(NewPlayer) {}

    struct Step {
        std::string control;  // the one thing that may be tapped, for a step that raises it
        std::function<void()> finish;
    };

    static TutorialState& State() { return *Blackboard::TutorialManager().state; }
    static bool IntroHasEnded() { return SharedAssets::Flag("introCompleted").Value(); }

    // Through the intro scene too, until the intro tutorial has ended.
    void Enter() { Do("enter"); }

    // Until the step is ready for the player: a dialogue shows its button, or the finger points at the control.
    void AwaitStep(const Step& step) {
        if (!IsReadyWithin(step, 100)) throw std::runtime_error("The step never became ready: " + step.control);
    }

    bool IsReadyWithin(const Step& step, int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            const Object* target = Play::TutorialTarget();
            if (step.control.empty() ? Play::StoryButton() != nullptr
                                     : target && IsActive(step.control) && target == &Find(step.control)) {
                return true;
            }
            player.Wait(0.2);
        }
        return false;
    }

    static void ExpectOnlyTappable(const std::string& control) {
        EXPECT_THAT(Play::TappableButtons(), testing::ElementsAre(&Find(control))) << control << " is taught";
    }

    Step Dialogue() {
        return {{}, [this] {
                    ReadToTheEnd();
                    player.Wait(0.2);
                }};
    }

    Step Press(std::string control) {
        return {control, [this, control] {
                    player.Tap(control);
                    player.Wait(0.2);
                }};
    }

    static int LevelOf(int district) { return Blackboard::DistrictManager().districts[district]->level.Value(); }
};

// At every step a crash starts the same tutorial again from its first step, with what was bought before it kept.
TEST_F(FirstTutorialsTest, ByTapsAloneAndThroughACrashAtEveryStep) {
    const std::vector<std::pair<std::string, std::vector<Step>>> tutorials = {
        {"Tutorial Intro", {Dialogue()}},
        {"Tutorial First District",
         {Dialogue(), Press("district_001/buyButton"), Dialogue(), Press("district_001/claimButton"), Dialogue()}},
        {"Tutorial Second District", {Dialogue(), Press("district_002/buyButton"), Dialogue()}},
    };
    Enter();
    for (const auto& [id, steps] : tutorials) {
        for (std::size_t at = 0; at < steps.size(); ++at) {
            SCOPED_TRACE(fmt::format("{}, step {}", id, at));
            AwaitStep(steps[at]);
            EXPECT_EQ(State().activeTutorial.Value(), id);
            if (!steps[at].control.empty()) ExpectOnlyTappable(steps[at].control);
            const bool hadEndedTheIntro = IntroHasEnded();

            Do("crash");
            Enter();
            EXPECT_EQ(IntroHasEnded(), hadEndedTheIntro);
            // The steps before it are played again, but what was bought in them is kept and not asked for again.
            for (std::size_t again = 0; again < at; ++again) {
                if (IsReadyWithin(steps[again], steps[again].control.empty() ? 100 : 30)) steps[again].finish();
            }
            AwaitStep(steps[at]);
            EXPECT_EQ(State().activeTutorial.Value(), id);
            if (id == "Tutorial Second District" && at == 1) {
                EXPECT_GE(Blackboard::Inventory().coins().Value(), 61);
            }
            steps[at].finish();
        }
        EXPECT_TRUE(State().IsCompleted(id));
    }

    player.Wait(1);
    EXPECT_EQ(State().activeTutorial.Value(), "Tutorial Upgrade District") << "the next lesson follows";
    EXPECT_EQ(LevelOf(0), 1);
    EXPECT_EQ(LevelOf(1), 1);
    EXPECT_TRUE(IsActive("district_001/upgradeButton"));
    Do("crash");
    Do("enter");
    EXPECT_EQ(State().activeTutorial.Value(), "Tutorial Upgrade District");
    EXPECT_EQ(LevelOf(1), 1);
}

// The words that lead to the first purchase name the button as it reads.
TEST_F(FirstTutorialsTest, TheWordsNameTheButtonAsItReads) {
    Enter();
    std::string said;
    for (int turn = 0; turn < 100 && !Play::TutorialTarget(); ++turn) {
        for (const Play::ScreenItem& item : Play::ScreenItems()) {
            if (item.path.ends_with("dialogueText")) said += item.text + "\n";
        }
        ReadOn();
    }
    ASSERT_EQ(Play::TutorialTarget(), &Find("district_001/buyButton"));
    EXPECT_THAT(said, testing::HasSubstr("Tap " + TextAt("district_001/buyButton/caption")));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
