#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Tarnvale {

// What a particle effect looks like. Distances are in the units of its object, times in seconds.
struct ParticleOptions {
    // Each particle draws a value of its own from between the two.
    struct Range {
        Range(float value) : min(value), max(value) {}
        Range(float min, float max) : min(min), max(max) {}

        float min;
        float max;
    };

    // Each particle gets one picture, and one colour.
    std::vector<std::string> pictures;
    std::vector<Color> colors{Colors::White};
    bool glows = false;  // adds its light to what lies under it

    int burst = 0;   // at the start
    float rate = 0;  // a second, for `duration`, or until stopped when it loops
    float duration = 1;
    bool loops = false;
    bool playsWhenEnabled = false;

    Range lifetime = 1;
    Vec2 area;  // of the box, around the middle of the object, in which they are born
    Range speed = 0;
    float direction = 0;  // degrees clockwise from straight up
    float spread = 360;   // degrees of the whole fan
    float drag = 0;       // how fast the speed dies away: a particle gets no further than speed / drag
    float gravity = 0;
    Range rotation = 0;
    Range spin = 0;   // degrees a second
    Range size = 48;  // the picture's width

    // Stops that are spread evenly over a particle's life.
    std::vector<float> scaleOverLife{1};
    std::vector<Color> tintOverLife{Colors::White, Colors::White, Colors::White, Colors::Clear};
};

}  // namespace Tarnvale
