#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Frame.h"

namespace Tarnvale {

// Carries its object along a smooth curve through `points` at an even speed, and turns it to face the way it goes.
// The points are in the parent's space. A flight is started with `Restart`, and a paused one goes on with `Play`.
class PathFollower : public Component {
public:
    std::vector<Vec2> points;  // at least two
    float seconds = 1;
    bool turnsAlong = false;  // rotates the object so that its right side leads
    Clock clock = Clock::Game;

    // From the first point.
    void Restart();
    void Play() { playing = !points.empty(); }
    void Pause() { playing = false; }
    bool IsPlaying() const { return playing; }

    // Where the object is along the way, from 0 to 1.
    float Progress() const { return progress; }

    // The point and the heading in degrees, a `progress` of the way along by length.
    Vec2 PointAt(float progress) const;
    float HeadingAt(float progress) const;

    // Each time a flight reaches the last point.
    Stream<> OnComplete() const { return onComplete; }

private:
    void OnUpdate() override;
    void Measure() const;
    void Put();

    Subject<> onComplete;
    float progress = 0;
    bool playing = false;
    // The curve as short straight steps, and the length up to each of their ends.
    mutable std::vector<Vec2> samples;
    mutable std::vector<float> lengths;
    mutable std::vector<Vec2> measuredPoints;
};

}  // namespace Tarnvale
