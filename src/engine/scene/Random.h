#pragma once

// The game's dice, seeded by the host. Not for secrets.
namespace Tarnvale::Random {

// From 0 up to, but not including, 1.
float Fraction();

float Between(float min, float max);

// From 0 to count - 1; 0 when there is nothing to choose from.
int Below(int count);

}  // namespace Tarnvale::Random
