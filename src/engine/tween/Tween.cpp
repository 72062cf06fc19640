/*
 * Builds up the description of a tween; nothing here runs one. The setters return the tween itself
 * so that calls can be chained. Append and Join both end in Insert, which turns each step's delay
 * into its time from the sequence's start.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Tarnvale {

Tween::Tween() = default;
Tween::Tween(const Tween&) = default;
Tween::Tween(Tween&&) noexcept = default;
Tween& Tween::operator=(const Tween&) = default;
Tween& Tween::operator=(Tween&&) noexcept = default;
Tween::~Tween() = default;

// Has no `begin`, which is how Insert tells a sequence from a tween of a value.
Tween Sequence() {
    return {};
}

Tween& Tween::Eased(Ease ease) {
    this->ease = ease;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::Loops(int count, Loop kind) {
    // Any other count below 1 becomes 1.
    loops = count == Endless ? Endless : std::max(1, count);
    loopKind = kind;
    return *this;
}

Tween& Tween::Relative() {
    relative = true;
    return *this;
}

Tween& Tween::From() {
    from = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete = std::move(action);
    return *this;
}

Tween& Tween::While(Lifetime target) {
    targets.push_back(std::move(target));
    return *this;
}

Tween& Tween::Id(std::string id) {
    this->id = std::move(id);
    return *this;
}

Tween& Tween::InRealTime() {
    clock = Clock::Real;
    return *this;
}

Tween& Tween::Append(Tween step) {
    // The length so far includes joined steps. After a step of 0.5 seconds, one with a delay of
    // 0.2 begins at 0.7, while a later Join counts from 0.5.
    lastAppendedAt = length;
    return Join(std::move(step));
}

Tween& Tween::Join(Tween step) {
    step.delay += lastAppendedAt;
    return Insert(0, std::move(step));
}

Tween& Tween::Insert(float seconds, Tween step) {
    if (begin) throw std::logic_error("Only a sequence takes steps");
    step.delay += std::max(0.0f, seconds);
    length = std::max(length, step.TotalSeconds());
    // Must come before the step is moved from below.
    targets.insert(targets.end(), step.targets.begin(), step.targets.end());
    // Steps with equal delays keep the order in which they were added.
    const auto place = std::ranges::upper_bound(steps, step.delay, {}, &Tween::delay);
    steps.insert(place, std::move(step));
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // An empty sequence lasts just as long as its delay.
    return Append(Sequence().Delay(seconds));
}

Tween& Tween::AppendCallback(std::function<void()> action) {
    return Append(Sequence().OnComplete(std::move(action)));
}

double Tween::TotalSeconds() const {
    // An endless tween of no length counts as one loop. Otherwise a delay of 0.5 and three loops
    // of 2 give 6.5.
    if (loops == Endless && length > 0) return std::numeric_limits<double>::infinity();
    return delay + length * std::max(1, loops);
}

}  // namespace Tarnvale
