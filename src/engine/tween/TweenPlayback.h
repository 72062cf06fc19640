#pragma once

#include "engine/tween/Tween.h"

namespace Tarnvale {

// One run of a recipe, which must outlive it. It has no clock: whoever holds it says what the time is.
class TweenPlayback {
public:
    // `life` is looked at between steps, so that a callback can stop the run.
    TweenPlayback(const Tween& recipe, Lifetime life);

    // Shows the moment `seconds` after the start, and runs the callbacks on the way there.
    void Seek(double seconds);

    // It is complete, its life has ended, or something that it moves is gone.
    bool IsOver() const { return complete || IsStopped(); }

private:
    bool IsStopped() const;
    void Seek(double seconds, int outerLaps);
    void Rewind(int outerLaps);
    void ShowValue(double secondsInLap, int laps);
    void RunStepsToLap(int targetLap, int outerLaps);
    void SeekSteps(double secondsInLap, int laps);
    bool RunsBackwards() const { return recipe.loopKind == Loop::Yoyo && lap % 2 == 1; }
    int Increments() const { return recipe.loopKind == Loop::Incremental ? lap : 0; }

    const Tween& recipe;
    Lifetime life;
    Tween::Setter set;
    std::vector<TweenPlayback> steps;
    double stepsAt = 0;
    int lap = 0;
    bool begun = false;
    bool complete = false;
};

}  // namespace Tarnvale
