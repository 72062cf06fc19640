/*
 * Switches looks by deactivating the current state's object and activating the one found by name.
 * `OnStarted` hides the other states and enters the default one, unless a state was entered
 * earlier. `hasEnteredState` is needed because `AddNewState` makes a state current without
 * entering it.
 */
#include "game/ui/states/StateMachine.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Tarnvale::FSM {

void StateMachine::SetState(std::string_view stateName) {
    const auto found = std::ranges::find_if(states, [&](const auto& state) { return state->StateName() == stateName; });
    if (found == states.end()) return Log::Warning("{} : Trying to set unknown state {}", GetObject().name, stateName);

    State& next = **found;
    if (currentState) {
        currentState->onStateExit.Emit();
        currentState->SetActive(false);
    }
    hasEnteredState = true;
    next.SetActive(true);
    // Set before the enter event, so that its listeners already find the new state as the current
    // one.
    currentState = next;
    next.onStateEnter.Emit();
}

std::vector<std::string> StateMachine::AvailableStates() const {
    std::vector<std::string> names;
    for (const Ref<State>& state : states) names.push_back(state->StateName());
    return names;
}

State& StateMachine::AddState(std::string stateName) {
    Object& object = GetObject().AddChild(std::move(stateName));
    object.SetActive(false);
    return *states.emplace_back(object.Add<State>());
}

State& StateMachine::AddNewState() {
    State& state = AddState("State " + std::to_string(states.size()));
    if (!currentState) currentState = state;
    return state;
}

// Menus set their state while they are being enabled, which is before this step.
void StateMachine::OnStarted() {
    for (const Ref<State>& state : states) {
        // A state that is current but was never entered is hidden as well.
        if (!hasEnteredState || state != currentState) state->SetActive(false);
    }
    if (enableDefaultState && !hasEnteredState) SetState(defaultState);
}

}  // namespace Tarnvale::FSM
