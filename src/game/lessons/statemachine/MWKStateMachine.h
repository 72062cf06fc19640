#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Tarnvale::Hollowmere::AnimatorStateMachine {

// A machine whose states and transitions are an animator's graph: the behaviours of its states reach the machine
// once they are bound to it (`ConstructAllStates`).
class MWKStateMachine : public Component {
public:
    // The animator of the same object, looked up once.
    Tarnvale::Animator& GetAnimator();

protected:
    // Lets the behaviours bound to this very type leave their states.
    void OnDisabled() override;

private:
    Ref<Tarnvale::Animator> animator;
};

}  // namespace Tarnvale::Hollowmere::AnimatorStateMachine
