/*
 * Runs a graph of named states. Callers only leave wishes behind: triggers, flags or a requested
 * state. The step, registered while the animator is enabled, moves the current state's motion to
 * the present, picks at most one way out, tells the behaviours and then enters the next state.
 * Hooks and timed events can disable the animator in the middle of this, so the current state is
 * checked again after each of them.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenPlayback.h"

namespace Tarnvale {

Animator::Animator() = default;
Animator::~Animator() = default;

// States are held by pointer, so the returned reference stays good while more states are added.
AnimatorState& Animator::AddState(std::string name) {
    return *states.emplace_back(std::make_unique<AnimatorState>(std::move(name)));
}

void Animator::FromAnyState(std::string trigger, std::string nextState) {
    anyState.OnTrigger(std::move(trigger), std::move(nextState));
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!Knows(&Transition::trigger, trigger) || !GetObject().IsLive()) return;
    // Setting a latched trigger again moves it to the back: after a, b, a the order is b, a.
    std::erase(triggers, trigger);
    triggers.push_back(trigger);
}

// Unlike triggers, flags can be set while the object is hidden, and they survive disabling.
void Animator::SetBool(const std::string& flag, bool value) {
    if (!Knows(&Transition::flag, flag)) return;
    std::erase(raisedFlags, flag);
    if (value) raisedFlags.push_back(flag);
}

bool Animator::GetBool(const std::string& flag) const {
    return std::ranges::count(raisedFlags, flag) > 0;
}

void Animator::Play(std::string_view stateName) {
    AnimatorState* state = StateNamed(stateName);
    if (state && GetObject().IsLive()) requested = state;
}

std::string_view Animator::CurrentState() const {
    return current ? current->name : std::string_view();
}

std::vector<StateBehaviour*> Animator::Behaviours() const {
    std::vector<StateBehaviour*> all;
    for (const auto& state : states) {
        for (const auto& behaviour : state->behaviours) all.push_back(behaviour.get());
    }
    return all;
}

// Reports a transition that leads nowhere when the template is built, rather than on the day it is taken.
void Animator::OnCreated() {
    // The lookups are made for the error that they log; their results are not needed.
    for (const Transition& transition : anyState.transitions) StateNamed(transition.nextState);
    for (const auto& state : states) {
        for (const Transition& transition : state->transitions) StateNamed(transition.nextState);
    }
}

void Animator::OnEnabled() {
    Engine::Current().AddStep(Phase::Animation, UntilDisabled(), [this] { Step(); });
}

void Animator::OnDisabled() {
    // The motion is ended but not destroyed here, because one of its own timed events may be what
    // disabled the animator, with its Seek still running.
    stay.End();
    triggers.clear();
    current = requested = nullptr;
}

// Any hook or timed event may disable the animator, which leaves it without a current state.
void Animator::Step() {
    if (current) {
        motion->Seek(Frame::Time() - enteredAt);
    } else if (!states.empty()) {
        // A state entered here goes straight on to the transition check below, so it can be
        // updated or even left within this same step.
        Enter(requested ? *std::exchange(requested, nullptr) : *states.front());
    }
    if (!current) return;

    AnimatorState* next = TakeTransition();
    Tell(next ? &StateBehaviour::OnStateExit : &StateBehaviour::OnStateUpdate);
    if (next && current) Enter(*next);
}

// A requested state beats everything. Next come the triggers, oldest first; one that has no
// transition here stays latched for a later state. Last come the untriggered transitions in the
// order they were added. With Lasts(3) and ThenWhen("held", false, ...), nothing opens at 2
// seconds; from 3 seconds on it opens in the first step that finds the flag down.
AnimatorState* Animator::TakeTransition() {
    if (requested) return std::exchange(requested, nullptr);
    for (auto trigger = triggers.begin(); trigger != triggers.end(); ++trigger) {
        if (const Transition* transition = TransitionOn(*trigger)) {
            triggers.erase(trigger);
            return StateNamed(transition->nextState);
        }
    }
    const bool hasEnded = motion->IsOver();
    for (const Transition& transition : current->transitions) {
        if (!transition.trigger.empty() || (transition.waitsForEnd && !hasEnded)) continue;
        if (transition.flag.empty() || GetBool(transition.flag) == transition.value) {
            return StateNamed(transition.nextState);
        }
    }
    return nullptr;
}

const Animator::Transition* Animator::TransitionOn(const std::string& trigger) const {
    // The state's own transitions win over those from any state. The const view gives both
    // pointers the same type, which the braced list needs.
    for (const auto* transitions : {&std::as_const(current->transitions), &anyState.transitions}) {
        const auto found = std::ranges::find(*transitions, trigger, &Transition::trigger);
        if (found != transitions->end()) return &*found;
    }
    return nullptr;
}

void Animator::Enter(AnimatorState& state) {
    current = &state;
    ++entries;
    enteredAt = Frame::Time();
    // All behaviours get the new lifetime before the first of them hears of the entry, so no hook
    // sees that of an earlier visit.
    const Lifetime untilLeft = stay.Begin();
    for (const auto& behaviour : state.behaviours) behaviour->untilStateLeft = untilLeft;
    motion = std::make_unique<TweenPlayback>(state.motion, untilLeft);
    Tell(&StateBehaviour::OnStateEnter);
    motion->Seek(0);
}

void Animator::Tell(void (StateBehaviour::*hook)()) {
    for (const auto& each : current->behaviours) {
        StateBehaviour& behaviour = *each;
        // Once a hook has disabled the animator, the remaining behaviours are skipped. The loop
        // itself stays valid, as the states own the list.
        if (current) Guarded(typeid(behaviour), [&] { (behaviour.*hook)(); });
    }
}

AnimatorState* Animator::StateNamed(std::string_view name) const {
    for (const auto& state : states) {
        if (state->name == name) return state.get();
    }
    Log::Error("The animator of {} has no state \"{}\"", GetObject().Path(), name);
    return nullptr;
}

bool Animator::Knows(std::string Transition::*parameter, const std::string& name) const {
    // Takes raw and owning pointers alike, so that one test serves both the any-state and the
    // list.
    const auto uses = [&](const auto& state) { return std::ranges::count(state->transitions, name, parameter) > 0; };
    if (uses(&anyState) || std::ranges::any_of(states, uses)) return true;
    Log::Error("The animator of {} has no transition on \"{}\"", GetObject().Path(), name);
    return false;
}

}  // namespace Tarnvale
