/*
 * Gives read access to a BoosterConfig through a pointer, so copies are cheap and share one row,
 * which must outlive them all.
 */
#pragma once

#include "game/economy/boosters/BoosterConfig.h"

namespace Tarnvale::Hollowmere {

// A booster as a shop shows it.
class Booster {
public:
    explicit Booster(const BoosterConfig& config) : config(&config) {}

    const std::string& Id() const { return config->Id; }
    double Price() const { return config->price; }
    BenefitType Effect() const { return config->benefitType; }
    float EffectModifier() const { return config->benefitModifier; }

private:
    const BoosterConfig* config;
};

}  // namespace Tarnvale::Hollowmere
