#pragma once

#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// Holds the texts of an amount and of its suffix. It writes neither.
class CoinView : public Component {
public:
    Ref<Text> amountText;
    Ref<Text> annotationText;

    void UpdateView(double /*amount*/) {}
};

}  // namespace Tarnvale::Hollowmere::UI
