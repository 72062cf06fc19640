#pragma once

#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// Shows how many heirlooms are not spent.
class FreeHeirloomDisplay : public Component {
public:
    Link<Text> displayText;

private:
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere::UI
