/*
 * Checks that the state machine shows one state at a time, using notes that each state writes on
 * enter and exit.
 */
#include "game/ui/states/StateMachine.h"

#include "support/EngineTest.h"

namespace Tarnvale::FSM {
namespace {

struct StateMachineTest : EngineTest {
    StateMachineTest() {
        for (const std::string name : {"A", "B"}) {
            State& state = machine.AddState(name);
            // Both states begin switched on, so the machine itself has to hide the one that is not
            // current.
            state.SetActive(true);
            state.onStateEnter.Subscribe(Forever(), [this, name] { notes += "+" + name; });
            state.onStateExit.Subscribe(Forever(), [this, name] { notes += "-" + name; });
        }
        machine.enableDefaultState = true;
        machine.defaultState = "A";
    }

    std::string Shown() const {
        std::string names;
        // Relies on the search passing over states that are switched off.
        for (const State* state : machine.GetObject().FindAllBelow<State>()) names += state->StateName();
        return names;
    }

    StateMachine& machine = Scene().AddChild("tabs").Add<StateMachine>();
    std::string notes;
};

TEST_F(StateMachineTest, ShowsOneStateAtATime) {
    RunFrames();
    EXPECT_EQ(Shown(), "A");
    for (const char* name : {"B", "B", "a"}) machine.SetState(name);
    EXPECT_EQ(Shown(), "B");
    // Setting B again leaves and enters it once more. The lowercase a matches no state, so it is
    // logged and B stays.
    EXPECT_EQ(notes, "+A-A+B-B+B");
    EXPECT_TRUE(TestLog::Contains("tabs : Trying to set unknown state a"));
}

TEST_F(StateMachineTest, AStateSetBeforeTheStartStays) {
    machine.SetState("B");
    RunFrames();
    EXPECT_EQ(Shown(), "B");
    // The default A is not entered at all, not even for a moment.
    EXPECT_EQ(notes, "+B");
}

}  // namespace
}  // namespace Tarnvale::FSM
