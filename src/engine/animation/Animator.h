#pragma once

#include <string_view>

#include "engine/animation/AnimatorState.h"
#include "engine/scene/Component.h"

namespace Tarnvale {

class TweenPlayback;

// A graph of states that a template defines and the game steers with triggers and flags:
//
//     animator.AddState("Hidden").Plays(ScaleTo(bubble, 0, 0.2f));
//     animator.AddState("Shown").Plays(ScaleTo(bubble, 1, 0.3f)).Lasts(3).ThenWhen("held", false, "Hidden");
//     animator.FromAnyState("show", "Shown");
//
// Whenever it is enabled it begins in the state added first. It moves only in the animator step, by one transition at
// most. Naming a state, trigger or flag that the graph lacks is an error.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    AnimatorState& AddState(std::string name);
    // Also from `nextState` itself, which then starts over.
    void FromAnyState(std::string trigger, std::string nextState);

    // Latched until a transition takes it or the animator is disabled; of several, the oldest is taken first.
    // A hidden object hears none.
    void SetTrigger(const std::string& trigger);
    void SetBool(const std::string& flag, bool value);
    bool GetBool(const std::string& flag) const;
    // Enters the state from its start in the next animator step, whatever the transitions say.
    void Play(std::string_view stateName);

    // Empty until the first step.
    std::string_view CurrentState() const;
    // Grows by one at each entry into a state, before its behaviours hear of it, so that a call can be told from one
    // that was meant for an earlier visit.
    int Entries() const { return entries; }
    // In the order of their states.
    std::vector<StateBehaviour*> Behaviours() const;

private:
    using Transition = AnimatorState::Transition;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Step();
    AnimatorState* TakeTransition();
    const Transition* TransitionOn(const std::string& trigger) const;
    void Enter(AnimatorState& state);
    void Tell(void (StateBehaviour::*hook)());
    AnimatorState* StateNamed(std::string_view name) const;
    bool Knows(std::string Transition::*parameter, const std::string& name) const;

    std::vector<std::unique_ptr<AnimatorState>> states;
    AnimatorState anyState{""};
    std::vector<std::string> triggers;
    std::vector<std::string> raisedFlags;
    AnimatorState* requested = nullptr;
    AnimatorState* current = nullptr;
    Scope stay;
    std::unique_ptr<TweenPlayback> motion;
    double enteredAt = 0;
    int entries = 0;
};

}  // namespace Tarnvale
