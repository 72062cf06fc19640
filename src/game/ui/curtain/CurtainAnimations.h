#pragma once

// What the skeleton of a curtain can play.
namespace Tarnvale::Hollowmere::UI::CurtainAnimations {

inline constexpr char Closed[] = "closedCurtain";
inline constexpr char Open[] = "openCurtain";
inline constexpr char Idle[] = "idleCurtain";  // open, as a frame round the screen
inline constexpr char Close[] = "closeCurtain";
inline constexpr char FullyClose[] = "fullyCloseCurtain";
inline constexpr char FullyOpen[] = "fullyOpenCurtain";
inline constexpr char IdleOpen[] = "idleOpenCurtain";  // out of sight

// Seconds from the start of a closing to the reopening. A closing that took longer would never be seen to end.
inline constexpr float ReopenDelay = 1;

}  // namespace Tarnvale::Hollowmere::UI::CurtainAnimations
