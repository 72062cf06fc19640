#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Ref.h"

namespace Tarnvale::Hollowmere::AnimatorStateMachine {

// A behaviour as its machine sees it. Bound to exactly one machine type: one of a derived machine is not one of its
// base, nor the reverse.
template <class TStateMachine>
class IMWKStateBehaviour {
public:
    virtual ~IMWKStateBehaviour() = default;

    virtual void Construct(TStateMachine& stateMachine, Tarnvale::Animator& animator) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

// The code of one state of a machine's graph. Each entry calls `OnEnter` once, and `OnExit` follows it once, when
// the state is left or the behaviour disabled.
template <class TStateMachine>
class MWKStateMachineBehaviour : public StateBehaviour, public IMWKStateBehaviour<TStateMachine> {
public:
    void Construct(TStateMachine& machine, Tarnvale::Animator& boundAnimator) override {
        stateMachine = machine;
        animator = boundAnimator;
    }

    void Enable() override {}

    void Disable() override {
        if (!isActive) return;
        OnExit();
        isActive = false;
    }

    void Test() const { Log::Info("{}, TStateMachine {}", TypeName(typeid(*this)), TypeName<TStateMachine>()); }

protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}

    Ref<Tarnvale::Animator> animator;
    bool isActive = false;
    Ref<TStateMachine> stateMachine;

private:
    void OnStateEnter() final {
        if (isActive) return;
        isActive = true;
        OnEnter();
    }

    void OnStateExit() final {
        if (!isActive) return;
        isActive = false;
        OnExit();
    }

    void OnStateUpdate() final {
        if (isActive) OnUpdate();
    }
};

}  // namespace Tarnvale::Hollowmere::AnimatorStateMachine
