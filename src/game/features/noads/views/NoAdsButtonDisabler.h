#pragma once

#include "engine/ui/Button.h"

namespace Tarnvale::Hollowmere::UI {

// Greys out a button that has no use while the no-adverts option is on.
class NoAdsButtonDisabler : public Component {
public:
    Link<Button> button;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
