/*
 * Checks the animator as a graph of states that moves in frames: triggers and flags are set
 * between frames, and the tests then look at the current state, the popup's alpha and a string of
 * notes. The notes record the order of events, with '!' for a timed event and '(', '.' and ')' for
 * a behaviour being entered, updated and left.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

// Notes its calls, and moves the graph on as soon as it is entered.
struct HastyStep : StateBehaviour {
    HastyStep(Animator& animator, std::string& notes) : animator(animator), notes(notes) {}

    void OnStateEnter() override {
        notes += '(';
        animator.SetTrigger("finished");
    }
    void OnStateUpdate() override { notes += '.'; }
    void OnStateExit() override { notes += ')'; }

    Animator& animator;
    std::string& notes;
};

struct AnimatorTest : EngineTest {
    void BuildPopup() {
        animator.AddState("Hidden").Plays(FadeTo(popup, 0, 0));
        // Fades in for 1 second, notes its event at 1.5, and at 2 goes back to Hidden unless
        // "held" is set.
        animator.AddState("Shown")
            .Plays(FadeTo(popup, 1, 1).Eased(Ease::Linear))
            .At(1.5f, [this] { notes += '!'; })
            .Lasts(2)
            .ThenWhen("held", false, "Hidden");
        animator.FromAnyState("show", "Shown");
        animator.FromAnyState("hide", "Hidden");
    }

    Object& popup = Scene().AddChild("popup");
    Animator& animator = popup.Add<Animator>();
    std::string notes;
};

TEST_F(AnimatorTest, AStatePlaysItsMotionAndEndsOnlyWhenItsFlagAllows) {
    BuildPopup();
    animator.SetBool("held", true);
    animator.SetTrigger("show");
    // Setting a trigger moves nothing by itself, and before the first frame no state has been
    // entered.
    EXPECT_EQ(animator.CurrentState(), "");
    RunFrames();
    RunSeconds(0.5);
    EXPECT_NEAR(popup.alpha, 0.5, 0.001);
    EXPECT_EQ(notes, "");
    RunSeconds(3);
    EXPECT_EQ(notes, "!");
    EXPECT_EQ(animator.CurrentState(), "Shown");

    animator.SetBool("held", false);
    RunFrames();
    // The 2 seconds passed long ago, so clearing the flag ends the state in the next frame, and a
    // fade of length 0 shows at once.
    EXPECT_EQ(popup.alpha, 0);
}

TEST_F(AnimatorTest, TheTriggerSetLastDecidesAndDisablingForgetsAll) {
    BuildPopup();
    // "show" comes both before and after "hide", so going by the first time that a trigger was set
    // would end in Hidden.
    for (const char* trigger : {"show", "hide", "show"}) animator.SetTrigger(trigger);
    RunFrames(3);
    EXPECT_EQ(animator.CurrentState(), "Shown");

    animator.SetTrigger("show");
    popup.SetActive(false);
    popup.SetActive(true);
    // Long enough to reach the event at 1.5 seconds, had the pending "show" survived.
    RunSeconds(2);
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    EXPECT_EQ(notes, "");
}

TEST_F(AnimatorTest, ATriggerIsLatchedAndMovesTheGraphOnce) {
    animator.AddState("Ready").OnTrigger("finished", "First");
    animator.AddState("First").Runs<HastyStep>(animator, notes).OnTrigger("finished", "Last");
    animator.AddState("Last").Runs<HastyStep>(animator, notes);
    animator.SetTrigger("finished");
    animator.SetTrigger("finished");
    RunFrames();
    EXPECT_EQ(notes, "(");
    RunFrames(3);
    // The trigger set on entering First waits for the next frame, which leaves that state before
    // any update: ")(". The other two frames update Last, which has no transition to follow.
    EXPECT_EQ(notes, "()(..");
    EXPECT_TRUE(animator.Behaviours()[0]->UntilStateLeft().IsOver());
    EXPECT_FALSE(animator.Behaviours()[1]->UntilStateLeft().IsOver());
}

TEST_F(AnimatorTest, AnEventMayHideTheAnimatorsOwnObject) {
    animator.AddState("Closing").At(0.1f, [this] { popup.SetActive(false); }).Then("Next");
    // Its event is due as soon as the state is entered, so empty notes prove that the hidden graph
    // went no further.
    animator.AddState("Next").At(0, [this] { notes += '!'; });
    RunSeconds(1);
    EXPECT_FALSE(popup.IsActive());
    EXPECT_EQ(notes, "");
}

TEST_F(AnimatorTest, UnknownNamesAreErrors) {
    BuildPopup();
    // "held" is known as a flag, but no transition waits for it as a trigger.
    animator.SetTrigger("held");
    animator.Play("Open");
    EXPECT_TRUE(TestLog::TakeError("no transition on \"held\""));
    EXPECT_TRUE(TestLog::TakeError("no state \"Open\""));
}

}  // namespace
}  // namespace Tarnvale
