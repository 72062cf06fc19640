/*
 * Runs a machine's `Construct` or `Disable` over those behaviours of an animator that are bound to
 * its type. Both go through `GetStates`, whose result does its searching only when a loop starts.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "game/lessons/statemachine/MWKStateMachineBehaviour.h"

namespace Tarnvale::Hollowmere::AnimatorStateMachine {

// The behaviours of an animator that are bound to `TStateMachine`, in the animator's order. They are fetched anew
// each time an enumeration begins.
template <class TStateMachine>
class MWKStates {
public:
    explicit MWKStates(Tarnvale::Animator& animator) : animator(&animator) {}

    // Must run before `end`, as a range-for does: it clears and refills the list that `end` refers
    // to. A second `begin` therefore invalidates the iterators of an enumeration still under way.
    auto begin() {
        fetched.clear();
        for (StateBehaviour* behaviour : animator->Behaviours()) {
            if (auto* bound = dynamic_cast<IMWKStateBehaviour<TStateMachine>*>(behaviour)) fetched.push_back(bound);
        }
        return fetched.begin();
    }
    auto end() { return fetched.end(); }

private:
    Tarnvale::Animator* animator;
    std::vector<IMWKStateBehaviour<TStateMachine>*> fetched;
};

template <class TStateMachine>
MWKStates<TStateMachine> GetStates(TStateMachine& /*stateMachine*/, Tarnvale::Animator& animator) {
    return MWKStates<TStateMachine>(animator);
}

template <class TStateMachine>
void ConstructAllStates(TStateMachine& stateMachine, Tarnvale::Animator& animator) {
    for (auto* state : GetStates(stateMachine, animator)) state->Construct(stateMachine, animator);
}

template <class TStateMachine>
void DisableAllStates(TStateMachine& stateMachine, Tarnvale::Animator& animator) {
    // Calling this repeatedly does no harm to a `MWKStateMachineBehaviour`, whose `Disable`
    // returns at once when its state is not active.
    for (auto* state : GetStates(stateMachine, animator)) state->Disable();
}

}  // namespace Tarnvale::Hollowmere::AnimatorStateMachine
