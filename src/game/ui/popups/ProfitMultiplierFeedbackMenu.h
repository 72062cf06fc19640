#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class ProfitMultiplierFeedbackView : public Component {
public:
    Link<Text> coinText;
    Link<Button> closeButton;
};

// Shows a profit multiplier that the player has just received.
class ProfitMultiplierFeedbackMenu : public Menu<ProfitMultiplierFeedbackMenu> {
public:
    Link<ProfitMultiplierFeedbackView> view;

    void Initialize(float mult);

private:
    Scope listening;
};

}  // namespace Tarnvale::Hollowmere::UI
