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

// How far the side columns of buttons reach in from each edge of the screen, with their badges and signs. The map
// scrolls only up and down, so what a district shows and what takes its taps keeps to the lane between them.
inline constexpr float SideReach = 200;
inline constexpr float LaneLeft = SideReach;
inline constexpr float LaneRight = Size.x - SideReach;

// The left edge of something that wide, as near to `x` as the lane allows.
constexpr float InLane(float x, float width) {
    return x < LaneLeft ? LaneLeft : (x + width > LaneRight ? LaneRight - width : x);
}

// The strip of the map that belongs to a district.
constexpr Rect Plot(int district) {
    return {0, 880 + 640 * static_cast<float>(district), Size.x, 640};
}

// The buildings stand on alternate sides of the road.
constexpr bool StandsLeft(int district) {
    return district % 2 == 0;
}

// These two are measured from the top left of the district's plot. Beside the building stands its mayor, 200 wide.
constexpr Rect Building(int district) {
    constexpr Vec2 size{470, 369};
    return {StandsLeft(district) ? LaneLeft : LaneRight - size.x, 440 - size.y, size.x, size.y};
}

constexpr Rect Card(int district) {
    constexpr float width = 680;
    return {StandsLeft(district) ? LaneLeft : LaneRight - width, 430, width, 180};
}

}  // namespace Tarnvale::Hollowmere::UI::MapGeometry
