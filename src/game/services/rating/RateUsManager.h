#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

// Asks for a rating, once in a save's life: through the store, or else with the game's own popup.
class RateUsManager : public ComponentSingleton<RateUsManager> {
public:
    void ShowRateUsIfFirstTime();
    void ShowCustomRateUs();
};

}  // namespace Tarnvale::Hollowmere
