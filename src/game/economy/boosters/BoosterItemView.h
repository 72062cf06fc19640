/*
 * Declares a shop cell whose linked widgets must be set before Initialize writes to them.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere {
class Booster;
}

namespace Tarnvale::Hollowmere::UI {

// The shop cell of one booster.
class BoosterItemView : public Component {
public:
    Link<Text> titleText;
    Link<Text> effectText;
    Link<Text> priceText;
    Link<Button> buyButton;

    void Initialize(const Booster& booster);

private:
    // Holds the gem subscription that Initialize begins.
    Scope shown;
};

}  // namespace Tarnvale::Hollowmere::UI
