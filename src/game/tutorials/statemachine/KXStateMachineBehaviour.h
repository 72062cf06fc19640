#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"

namespace Tarnvale::Hollowmere::KXAnimatorStateMachine {

// A behaviour as its machine sees it; any type can be the machine.
template <class TStateMachine>
class IStateBehaviour {
public:
    virtual ~IStateBehaviour() = default;

    virtual void InitializeWithContext(Tarnvale::Animator& animator, TStateMachine& stateMachine) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

// The other flavour of state code: it can also be switched off, and then ignores its state until switched on again.
// No tutorial uses it; they use `AnimatorStateMachine` (see `TutorialStateMachine`).
// Switching off an active behaviour leaves its state first.
template <class TStateMachine>
class KXStateMachineBehaviour : public StateBehaviour, public IStateBehaviour<TStateMachine> {
public:
    TStateMachine* StateMachine_() const { return stateMachine_; }

    void InitializeWithContext(Tarnvale::Animator& /*animator*/, TStateMachine& stateMachine) override {
        stateMachine_ = &stateMachine;
        OnInitialized();
    }

    void Enable() override { enabled_ = true; }
    void Disable() override { DisableAndExit(); }

protected:
    virtual void OnInitialized() {}
    virtual void OnStateEntered() {}
    virtual void OnStateExited() {}
    virtual void OnStateUpdated() {}

    TStateMachine* stateMachine_ = nullptr;
    bool active_ = false;
    bool enabled_ = true;

private:
    void OnStateEnter() final {
        if (active_ || !enabled_) return;
        OnStateEntered();
        active_ = true;
    }

    void OnStateExit() final {
        if (!active_ || !enabled_) return;
        active_ = false;
        OnStateExited();
    }

    void OnStateUpdate() final {
        if (enabled_) OnStateUpdated();
    }

    void DisableAndExit() {
        if (!enabled_) return;
        if (active_) {
            OnStateExited();
            active_ = false;
        }
        enabled_ = false;
    }
};

}  // namespace Tarnvale::Hollowmere::KXAnimatorStateMachine
