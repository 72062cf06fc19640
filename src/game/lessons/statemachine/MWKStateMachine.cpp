/*
 * Finds the machine's animator on first use and keeps it, and on disabling calls `Disable` on the
 * behaviours bound to `MWKStateMachine` itself.
 */
#include "game/lessons/statemachine/MWKStateMachine.h"

#include "engine/scene/Object.h"
#include "game/lessons/statemachine/MWKStateMachineExtensions.h"

namespace Tarnvale::Hollowmere::AnimatorStateMachine {

Tarnvale::Animator& MWKStateMachine::GetAnimator() {
    if (!animator) animator = GetObject().Get<Tarnvale::Animator>();
    return *animator;
}

void MWKStateMachine::OnDisabled() {
    DisableAllStates<MWKStateMachine>(*this, GetAnimator());
}

}  // namespace Tarnvale::Hollowmere::AnimatorStateMachine
