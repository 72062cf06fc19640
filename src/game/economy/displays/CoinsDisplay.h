#pragma once

#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// Keeps the coin balance in its object's text. From a million up it pulses whenever the leading digit changes.
class CoinsDisplay : public Component {
public:
    void OnCoinsChanged(double value);
    void Animate();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;

    Ref<Text> displayText;
    char oldChar = '0';
    Scope pulsing;
};

}  // namespace Tarnvale::Hollowmere::UI
