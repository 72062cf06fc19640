#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"
#include "engine/tween/Tween.h"

namespace Tarnvale {

// One state of an animator: what moves in it, and the ways out of it.
class AnimatorState {
public:
    explicit AnimatorState(std::string name) : name(std::move(name)) {}

    // Runs from the moment the state is entered, beside what it plays already; the state ends when all have ended.
    // A state can be left at any moment, so a motion that needs a certain start sets it with a tween of no length.
    AnimatorState& Plays(Tween tween);
    // A timed event.
    AnimatorState& At(float seconds, std::function<void()> action);
    // Keeps the state from ending sooner.
    AnimatorState& Lasts(float seconds);

    template <class Behaviour, class... Args>
    AnimatorState& Runs(Args&&... args) {
        behaviours.push_back(std::make_unique<Behaviour>(std::forward<Args>(args)...));
        return *this;
    }

    // The ways out. Triggers come first; of the others, the first that is open is taken.
    AnimatorState& OnTrigger(std::string trigger, std::string nextState);
    AnimatorState& When(std::string flag, bool value, std::string nextState);
    AnimatorState& Then(std::string nextState);
    // At its end, or as soon afterwards as the flag has the value.
    AnimatorState& ThenWhen(std::string flag, bool value, std::string nextState);

private:
    friend class Animator;

    struct Transition {
        std::string nextState;
        std::string trigger;
        std::string flag;
        bool value = false;
        bool waitsForEnd = false;
    };

    AnimatorState& Add(Transition transition);

    std::string name;
    Tween motion = Sequence();
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    std::vector<Transition> transitions;
};

}  // namespace Tarnvale
