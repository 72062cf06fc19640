/*
 * Turns a moment in time into a shown value and the callbacks on the way to it. A seek works out
 * the lap and the place in it, carries the steps through laps that were passed over, then shows
 * the value and seeks the steps, which are playbacks themselves. The current lap and the place of
 * the steps are kept between seeks, since the way to a moment matters too.
 */
#include "engine/tween/TweenPlayback.h"

#include <algorithm>

#include "engine/base/Guarded.h"
#include "engine/base/Numbers.h"

namespace Tarnvale {

TweenPlayback::TweenPlayback(const Tween& recipe, Lifetime life) : recipe(recipe), life(std::move(life)) {
    if (IsStopped()) return;
    steps.reserve(recipe.steps.size());
    // The parameter `life` has been moved from, so the member is handed on.
    for (const Tween& step : recipe.steps) steps.emplace_back(step, this->life);
    // A tween that runs from a given value shows it at once, even before its delay is over.
    if (recipe.from && recipe.begin) ShowValue(-1, 0);
}

bool TweenPlayback::IsStopped() const {
    return life.IsOver() || std::ranges::any_of(recipe.targets, &Lifetime::IsOver);
}

void TweenPlayback::Seek(double seconds) {
    if (!IsStopped()) Seek(seconds, 0);
}

void TweenPlayback::Seek(double seconds, int outerLaps) {
    if (seconds + Frame::Tolerance < recipe.delay) return Rewind(outerLaps);
    const bool atEnd = seconds + Frame::Tolerance >= recipe.TotalSeconds();
    // A second seek to the end must not run onComplete again. Seeking an earlier moment clears the
    // flag.
    if (atEnd && complete) return;
    begun = true;
    complete = false;

    const double played = std::max(0.0, seconds - recipe.delay);
    // With a delay of 1 and a length of 2, 5.5 seconds means 4.5 played: lap 2, and 0.5 into it.
    const int targetLap = atEnd ? std::max(1, recipe.loops) - 1 : Saturate(played / recipe.length);
    const double lapStart = targetLap > 0 ? targetLap * recipe.length : 0;
    const double secondsInLap = atEnd ? recipe.length : played - lapStart;
    // This sets `lap`, which RunsBackwards and Increments read below.
    RunStepsToLap(targetLap, outerLaps);

    const double shown = RunsBackwards() ? recipe.length - secondsInLap : secondsInLap;
    if (recipe.begin) ShowValue(shown, outerLaps + Increments());
    SeekSteps(shown, outerLaps + Increments());

    if (!atEnd || life.IsOver()) return;
    // Set before the callback, so that code run from it finds this playback over.
    complete = true;
    if (recipe.onComplete) Guarded("a tween's callback", recipe.onComplete);
}

// A looping sequence takes its steps back to before their start.
void TweenPlayback::Rewind(int outerLaps) {
    if (!begun) return;
    begun = complete = false;
    lap = 0;
    if (recipe.begin) ShowValue(-1, outerLaps);
    SeekSteps(-1, outerLaps);
}

void TweenPlayback::ShowValue(double secondsInLap, int laps) {
    // Both ends of the value are fixed at the first showing, so a later step sets out from where
    // the earlier ones left it.
    if (!set) set = recipe.begin(recipe.relative, recipe.from);
    // A length of 0 is done at 0, so it is never divided by.
    const bool isDone = secondsInLap >= recipe.length;
    const float fraction = isDone ? 1 : secondsInLap > 0 ? Clamp01(secondsInLap / recipe.length) : 0;
    set(static_cast<float>(laps) + Progress(recipe.ease, fraction));
}

// Each lap is played to its end, so that a long frame skips no callback.
void TweenPlayback::RunStepsToLap(int targetLap, int outerLaps) {
    while (!steps.empty() && lap < targetLap && !life.IsOver()) {
        SeekSteps(RunsBackwards() ? 0 : recipe.length, outerLaps + Increments());
        // Counted before the steps go back, so that an incremental loop puts them at the start of
        // the next lap, not of this one.
        ++lap;
        if (recipe.loopKind != Loop::Yoyo) SeekSteps(-1, outerLaps + Increments());
    }
    lap = targetLap;
}

void TweenPlayback::SeekSteps(double secondsInLap, int laps) {
    // Going back, the last step is undone first, so that where two steps move one value, the
    // earlier one has the last word.
    const bool forwards = secondsInLap >= stepsAt;
    stepsAt = secondsInLap;
    for (std::size_t index = 0; index < steps.size() && !life.IsOver(); ++index) {
        steps[forwards ? index : steps.size() - 1 - index].Seek(secondsInLap, laps);
    }
}

}  // namespace Tarnvale
