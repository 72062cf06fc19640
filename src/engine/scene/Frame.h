#pragma once

namespace Tarnvale {

// Game time follows the time scale; real time does not. Both stand still while no frame runs.
enum class Clock { Game, Real };

namespace Frame {

// Added to a time before it is compared: sixty frames of 1/60 s must reach one second, however each was rounded.
inline constexpr double Tolerance = 1e-5;

// Seconds that this frame lasts.
float Delta(Clock clock = Clock::Game);

// Seconds since the engine started.
double Time(Clock clock = Clock::Game);

float TimeScale();
void SetTimeScale(float scale);

}  // namespace Frame
}  // namespace Tarnvale
