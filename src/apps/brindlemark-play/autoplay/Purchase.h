#pragma once

#include <vector>
#include "game/core/settings/BuyMultiplier.h"
#include "game/economy/upgrades/UpgradeConfig.h"

namespace Tarnvale::Play {

// Something that coins could buy next.
struct Purchase {
    enum class Kind { District, Levels, Mayor, Renovation };

    Kind kind;
    double price = 0;
    double gain = 0;  // in coins a second
    int taps = 1;
    std::size_t district = 0;  // its index; not for a renovation
    Hollowmere::BuyMultiplier amount = Hollowmere::BuyMultiplier::Single;
    const Hollowmere::UpgradeConfig* renovation = nullptr;
};

// Coins a second, with someone collecting where there is no mayor.
double Income();

// All that the game offers now, affordable or not.
std::vector<Purchase> PossiblePurchases();

}  // namespace Tarnvale::Play
