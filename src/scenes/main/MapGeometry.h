#pragma once

#include "engine/base/Geometry.h"

// Where things stand on the map, measured from its top left.
namespace Tarnvale::Hollowmere::UI::MapGeometry {

inline constexpr int SliceCount = 6;
inline constexpr Vec2 SliceSize{1080, 1280};
inline constexpr Vec2 Size{SliceSize.x, SliceSize.y* SliceCount};

inline constexpr Rect Castle{190, 200, 700, 600};
inline constexpr Rect Cliff{0, 290, 300, 580};
inline constexpr Vec2 FlagpoleFoot{950, 790};
inline constexpr Rect Berth{0, 6850, 255, 210};

inline constexpr int DistrictCount = 10;

// The strip of the map that belongs to a district.
constexpr Rect Plot(int district) {
    return {0, 880 + 640 * static_cast<float>(district), Size.x, 640};
}

// The buildings stand on alternate sides of the road.
constexpr bool StandsLeft(int district) {
    return district % 2 == 0;
}

// These two are measured from the top left of the district's plot.
constexpr Rect Building(int district) {
    return {StandsLeft(district) ? 70.0f : 450.0f, 0, 560, 440};
}

constexpr Rect Card(int district) {
    return {StandsLeft(district) ? 50.0f : 180.0f, 430, 850, 180};
}

}  // namespace Tarnvale::Hollowmere::UI::MapGeometry
