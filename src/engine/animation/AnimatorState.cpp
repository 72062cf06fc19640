/*
 * Builds up a state through calls that return the state itself, so they can be chained. Motions,
 * timed events and minimum lengths all end up in one tween sequence, and the ways out in one list,
 * whose order decides between transitions that are open together.
 */
#include "engine/animation/AnimatorState.h"

namespace Tarnvale {

AnimatorState& AnimatorState::Plays(Tween tween) {
    motion.Insert(0, std::move(tween));
    return *this;
}

AnimatorState& AnimatorState::At(float seconds, std::function<void()> action) {
    // The delay counts towards the state's length: an event at 2 seconds keeps a state with a
    // 1-second motion going until then.
    return Plays(Sequence().Delay(seconds).OnComplete(std::move(action)));
}

AnimatorState& AnimatorState::Lasts(float seconds) {
    return Plays(Sequence().Delay(seconds));
}

AnimatorState& AnimatorState::OnTrigger(std::string trigger, std::string nextState) {
    return Add({.nextState = std::move(nextState), .trigger = std::move(trigger)});
}

AnimatorState& AnimatorState::When(std::string flag, bool value, std::string nextState) {
    return Add({.nextState = std::move(nextState), .flag = std::move(flag), .value = value});
}

AnimatorState& AnimatorState::Then(std::string nextState) {
    return Add({.nextState = std::move(nextState), .waitsForEnd = true});
}

AnimatorState& AnimatorState::ThenWhen(std::string flag, bool value, std::string nextState) {
    return Add({.nextState = std::move(nextState), .flag = std::move(flag), .value = value, .waitsForEnd = true});
}

AnimatorState& AnimatorState::Add(Transition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

}  // namespace Tarnvale
