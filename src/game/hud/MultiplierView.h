#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "game/economy/districts/BuyMultiplier.h"

namespace Tarnvale::Hollowmere::UI {

// The button that says how many levels one press buys.
class MultiplierView : public Component {
public:
    Link<LocalizedText> multiplierText;
    Link<Button> button;

    void UpdateView(BuyMultiplier multiplier);
};

}  // namespace Tarnvale::Hollowmere::UI
