#pragma once

#include <optional>
#include "apps/brindlemark-play/autoplay/Purchase.h"

namespace Tarnvale::Play {

// What is best bought next, affordable or not; none when there is nothing to buy.
std::optional<Purchase> Goal();

// What to buy now; none while it is wiser to save up.
std::optional<Purchase> ChoosePurchase();

}  // namespace Tarnvale::Play
