/*
 * Picks out of an animator the behaviours that implement `IStateBehaviour` for one machine type,
 * and configures, enables or disables them as a group. The group calls share `GetStateBehaviours`,
 * so each works on a list fetched at that moment.
 */
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/lessons/statemachine/KXStateMachineBehaviour.h"

namespace Tarnvale::Hollowmere::KXAnimatorStateMachine::StateMachineExtensions {

// The behaviours of an animator that serve `TStateMachine`, in the animator's order, fetched when asked.
template <class TStateMachine>
std::vector<IStateBehaviour<TStateMachine>*> GetStateBehaviours(TStateMachine& /*stateMachine*/,
                                                                Tarnvale::Animator& animator) {
    std::vector<IStateBehaviour<TStateMachine>*> found;
    for (StateBehaviour* behaviour : animator.Behaviours()) {
        // A cast across to the interface: it yields null for behaviours that serve another machine
        // type, and those are passed over.
        if (auto* serving = dynamic_cast<IStateBehaviour<TStateMachine>*>(behaviour)) found.push_back(serving);
    }
    return found;
}

template <class TStateMachine>
void ConfigureAllStateBehaviours(TStateMachine& stateMachine, Tarnvale::Animator& animator) {
    // The machine argument also fixes `TStateMachine` by its static type, so a call through a base
    // reference looks for behaviours of the base.
    for (auto* each : GetStateBehaviours(stateMachine, animator)) each->InitializeWithContext(animator, stateMachine);
}

template <class TStateMachine>
void EnableAllStateBehaviours(TStateMachine& stateMachine, Tarnvale::Animator& animator) {
    for (auto* each : GetStateBehaviours(stateMachine, animator)) each->Enable();
}

template <class TStateMachine>
void DisableAllStateBehaviours(TStateMachine& stateMachine, Tarnvale::Animator& animator) {
    for (auto* each : GetStateBehaviours(stateMachine, animator)) each->Disable();
}

}  // namespace Tarnvale::Hollowmere::KXAnimatorStateMachine::StateMachineExtensions
