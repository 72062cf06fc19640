#pragma once

#include <functional>

#include "engine/reactive/Stream.h"
#include "engine/scene/Frame.h"

// Timers run in the timer step of a frame, never inside the call that starts them. To cancel one, end its owner (see
// `Scope`).
namespace Tarnvale {

void After(Lifetime owner, double seconds, std::function<void()> action, Clock clock = Clock::Game);

// First after one period. It does not drift: a long frame runs it as often as it was due.
void Every(Lifetime owner, double period, std::function<void()> action, Clock clock = Clock::Game);

// `Every` as a stream.
Stream<> Interval(double period, Clock clock = Clock::Game);

// Once, in the end-of-frame step.
void AtEndOfFrame(Lifetime owner, std::function<void()> action);

}  // namespace Tarnvale
