#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/states/State.h"

namespace Tarnvale::FSM {

// Shows one of its child objects at a time, chosen by name. A screen's looks only: the tutorials' graphs of steps
// are `AnimatorStateMachine`s (see `TutorialStateMachine`).
class StateMachine : public Component {
public:
    // Entered at the start, unless a state has been set by then.
    bool enableDefaultState = false;
    std::string defaultState;
    std::vector<Ref<State>> states;
    Ref<State> currentState;
    std::string testState;

    // Setting the current state leaves it and enters it again.
    void SetState(std::string_view stateName);
    void ChangeState() { SetState(testState); }

    State* CurrentState() const { return currentState.Get(); }
    std::vector<std::string> AvailableStates() const;

    // For templates: a state on a new, inactive child that fills the machine's object.
    State& AddState(std::string stateName);
    // The same under a numbered name. It becomes the current state when there is none, without being entered.
    State& AddNewState();

private:
    void OnStarted() override;

    bool hasEnteredState = false;
};

}  // namespace Tarnvale::FSM
