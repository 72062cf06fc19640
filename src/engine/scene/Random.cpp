#include "engine/scene/Random.h"

#include <random>

#include "engine/base/Numbers.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace Tarnvale::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are written out here.
struct Dice {
    std::mt19937_64 next{Host::Current().RandomSeed()};
};

}  // namespace

float Fraction() {
    return static_cast<float>(Slot<Dice>().next() >> 40) * 0x1p-24f;
}

float Between(float min, float max) {
    return Lerp(min, max, Fraction());
}

int Below(int count) {
    return count > 0 ? static_cast<int>(Slot<Dice>().next() % static_cast<unsigned>(count)) : 0;
}

}  // namespace Tarnvale::Random
