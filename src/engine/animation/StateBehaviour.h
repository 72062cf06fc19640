#pragma once

#include "engine/reactive/Lifetime.h"

namespace Tarnvale {

// Code that belongs to one state of an animator. Its hooks run in the animator step.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    // Ends when the state is left, and when the animator is disabled or destroyed.
    const Lifetime& UntilStateLeft() const { return untilStateLeft; }

protected:
    virtual void OnStateEnter() {}
    // In every step that stays in the state.
    virtual void OnStateUpdate() {}
    // Only on the way to another state: an animator that is disabled or destroyed just stops.
    virtual void OnStateExit() {}

private:
    friend class Animator;

    Lifetime untilStateLeft;
};

}  // namespace Tarnvale
