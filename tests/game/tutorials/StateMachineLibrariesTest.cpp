/*
 * Checks two libraries that connect the behaviours on an animator's states to a machine object.
 * Each behaviour adds one character per call to its machine's notes: '(' on entry, '.' on update,
 * ')' on exit and, for KX, 'i' on initialisation, so the notes read as a trace. A behaviour knows
 * its machine only after the binding call, ConstructAllStates or ConfigureAllStateBehaviours. The
 * later disable calls act at once, without a frame.
 */
#include <gmock/gmock.h>

#include "game/lessons/statemachine/KXStateMachineExtensions.h"
#include "game/lessons/statemachine/MWKStateMachine.h"
#include "game/lessons/statemachine/MWKStateMachineExtensions.h"
#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using namespace AnimatorStateMachine;

struct BaseMachine : MWKStateMachine {
    std::string notes;
};
// Adds nothing but a distinct type, which is what the binding goes by.
struct DerivedMachine : BaseMachine {};

// Notes its calls in the notes of the machine it was bound to.
template <class Machine>
struct Noting : MWKStateMachineBehaviour<Machine> {
    void OnEnter() override { Note('('); }
    void OnUpdate() override { Note('.'); }
    void OnExit() override { Note(')'); }
    void Note(char call) {
        // A behaviour that has not been bound has no machine and stays silent; the binding test
        // relies on this.
        if (this->stateMachine) this->stateMachine->notes += call;
    }
};

struct KXMachine {
    std::string notes;
};

// The machine is used without a null check, so the states must be configured before the first
// frame runs.
struct KXNoting : KXAnimatorStateMachine::KXStateMachineBehaviour<KXMachine> {
    void OnInitialized() override { StateMachine_()->notes += 'i'; }
    void OnStateEntered() override { StateMachine_()->notes += '('; }
    void OnStateUpdated() override { StateMachine_()->notes += '.'; }
    void OnStateExited() override { StateMachine_()->notes += ')'; }
};

// The order of the members matters: `animator` is added to `object`, which must be initialised
// first.
struct StateMachineLibrariesTest : EngineTest {
    Object& object = Scene().AddChild("machine");
    Animator& animator = object.Add<Animator>();
};

TEST_F(StateMachineLibrariesTest, AStepHearsEachVisitOnceAndADisableLeavesItOnce) {
    animator.AddState("A").Runs<Noting<DerivedMachine>>().OnTrigger("go", "B");
    animator.AddState("B").Runs<Noting<DerivedMachine>>().OnTrigger("go", "A");
    auto& machine = object.Add<DerivedMachine>();
    ConstructAllStates<DerivedMachine>(machine, machine.GetAnimator());

    RunFrames();
    EXPECT_EQ(machine.notes, "(.");
    animator.SetTrigger("go");
    RunFrames();
    // The frame of a transition brings the exit of A and the entry of B, but no update for either.
    EXPECT_EQ(machine.notes, "(.)(");

    // B is active, so the disable gives it its exit immediately. The next transition must not
    // repeat that exit, yet A still notes its entry: the disable ends the current visit and does
    // not unbind the machine.
    DisableAllStates<DerivedMachine>(machine, animator);
    EXPECT_EQ(machine.notes, "(.)()");
    animator.SetTrigger("go");
    RunFrames();
    EXPECT_EQ(machine.notes, "(.)()(") << "the state left after the disable says nothing more";
}

TEST_F(StateMachineLibrariesTest, BindingIsByExactMachineType) {
    animator.AddState("A").Runs<Noting<BaseMachine>>().Runs<Noting<DerivedMachine>>();
    auto& machine = object.Add<DerivedMachine>();

    int found = 0;
    // The range may hold null entries, so only the others are counted. Just the behaviour made for
    // BaseMachine qualifies, although the machine itself is a DerivedMachine.
    for (auto* state : GetStates<BaseMachine>(machine, animator)) found += state != nullptr;
    EXPECT_EQ(found, 1);
    ConstructAllStates<DerivedMachine>(machine, animator);
    RunFrames();
    EXPECT_EQ(machine.notes, "(.") << "only the step bound to the derived type reached the machine";

    ConstructAllStates<BaseMachine>(machine, animator);
    // Playing A again leaves and re-enters it. Both behaviours are bound by now, so there are two
    // exits and two entries, even though the first entry was heard from one of them.
    animator.Play("A");
    RunFrames();
    EXPECT_EQ(machine.notes, "(.))((") << "now both are bound";

    Object& bare = Scene().AddChild("bare");
    auto& empty = bare.Add<Animator>();
    auto& alone = bare.Add<BaseMachine>();
    // An animator without states gives an empty range, and binding or disabling it does nothing.
    auto states = GetStates<BaseMachine>(alone, empty);
    EXPECT_EQ(states.begin(), states.end());
    ConstructAllStates<BaseMachine>(alone, empty);
    DisableAllStates<BaseMachine>(alone, empty);
}

TEST_F(StateMachineLibrariesTest, AKXStepIgnoresItsStateWhileSwitchedOffAndLeavesOnceWhenSwitchedOff) {
    using namespace KXAnimatorStateMachine::StateMachineExtensions;
    animator.AddState("A").Runs<KXNoting>().OnTrigger("go", "B");
    animator.AddState("B").OnTrigger("go", "A");
    KXMachine machine;
    // Initialisation happens inside this call, so 'i' is noted before any frame has run.
    ConfigureAllStateBehaviours(machine, animator);
    EXPECT_EQ(machine.notes, "i");

    RunFrames();
    EXPECT_EQ(machine.notes, "i(.");
    DisableAllStateBehaviours(machine, animator);
    EXPECT_EQ(machine.notes, "i(.)");
    animator.SetTrigger("go");
    RunFrames();
    // The second trigger leads back to A, so that the behaviour's state is active again when it is
    // switched on below.
    animator.SetTrigger("go");
    RunFrames(2);
    EXPECT_EQ(machine.notes, "i(.)") << "off, it hears neither the exit, the entry nor the updates";

    EnableAllStateBehaviours(machine, animator);
    RunFrames();
    EXPECT_EQ(machine.notes, "i(.).") << "on again, it is updated although its entry was missed";
    // The exit is paired with an entry that was heard. A was re-entered while the behaviour was
    // off, so leaving it adds no ')'.
    animator.SetTrigger("go");
    RunFrames();
    EXPECT_EQ(machine.notes, "i(.).") << "and leaving a state it never entered says nothing";
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
