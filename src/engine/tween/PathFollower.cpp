/*
 * Moves an object along a curve by looking up points by length rather than by curve parameter.
 * Measure cuts the curve into short straight steps and keeps the running length, PointAt searches
 * those lengths, and HeadingAt compares two nearby points. Each update advances the progress and
 * Put writes the result to the object.
 */
#include "engine/tween/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Object.h"

namespace Tarnvale {
namespace {

constexpr int StepsPerSpan = 24;

// A Catmull-Rom span from b to c, which passes through every point and keeps the curve smooth at each.
Vec2 Spline(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    // At t = 0 this gives b and at t = 1 it gives c; a and d only shape the bend.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t2 + (b * 3 - a - c * 3 + d) * t3) * 0.5f;
}

}  // namespace

// Puts the object on the first point at once, without waiting for an update.
void PathFollower::Restart() {
    progress = 0;
    Play();
    Put();
}

void PathFollower::Measure() const {
    // `points` is public and can change at any time, so a copy tells whether the samples still
    // hold.
    if (measuredPoints == points) return;
    measuredPoints = points;
    samples.clear();
    lengths.clear();
    if (points.empty()) return;

    samples.push_back(points.front());
    lengths.push_back(0);
    const auto at = [this](std::ptrdiff_t index) {
        // The first and last spans lack an outer neighbour, so the end point is used twice.
        return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, std::ssize(points) - 1))];
    };
    for (std::ptrdiff_t span = 0; span + 1 < std::ssize(points); ++span) {
        for (int step = 1; step <= StepsPerSpan; ++step) {
            const float t = static_cast<float>(step) / StepsPerSpan;
            const Vec2 point = Spline(at(span - 1), at(span), at(span + 1), at(span + 2), t);
            // The lengths never decrease, which the binary search in PointAt needs.
            lengths.push_back(lengths.back() + (point - samples.back()).Length());
            samples.push_back(point);
        }
    }
}

Vec2 PathFollower::PointAt(float wanted) const {
    Measure();
    if (samples.empty()) return {};
    const float distance = std::clamp(wanted, 0.0f, 1.0f) * lengths.back();
    const auto after = std::lower_bound(lengths.begin(), lengths.end(), distance);
    if (after == lengths.begin()) return samples.front();
    if (after == lengths.end()) return samples.back();
    const auto index = static_cast<std::size_t>(after - lengths.begin());
    const float span = lengths[index] - lengths[index - 1];
    // With lengths 0, 10 and 30, half way is 15: a quarter of the step from 10 to 30.
    const float t = span > 0 ? (distance - lengths[index - 1]) / span : 0;
    return samples[index - 1] + (samples[index] - samples[index - 1]) * t;
}

float PathFollower::HeadingAt(float wanted) const {
    constexpr float Look = 0.01f;
    // At either end the clamp leaves a look to one side only.
    const float from = std::clamp(wanted - Look, 0.0f, 1.0f);
    const Vec2 way = PointAt(std::clamp(wanted + Look, 0.0f, 1.0f)) - PointAt(from);
    return way == Vec2{} ? 0 : std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
}

void PathFollower::OnUpdate() {
    if (!playing) return;
    progress = seconds > 0 ? std::min(1.0f, progress + Frame::Delta(clock) / seconds) : 1.0f;
    Put();
    if (progress < 1) return;
    // Cleared before the signal, so a listener that calls Restart keeps its new flight.
    playing = false;
    onComplete.Emit();
}

void PathFollower::Put() {
    GetObject().position = PointAt(progress);
    if (turnsAlong) GetObject().rotation = HeadingAt(progress);
}

}  // namespace Tarnvale
