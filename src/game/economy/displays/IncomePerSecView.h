#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere::UI {

// Keeps in its object's text what the districts with a mayor earn in a second.
class IncomePerSecView : public Component {
public:
    void UpdateIncomePerSec();

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
