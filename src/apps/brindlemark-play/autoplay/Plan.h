#pragma once

#include <optional>
#include "apps/brindlemark-play/autoplay/Purchase.h"

namespace Tarnvale::Play {

// What to buy now; none while it is wiser to save up.
std::optional<Purchase> ChoosePurchase();

}  // namespace Tarnvale::Play
