#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// Tells how many hours the new bat workers add.
class BatWorkerFeedbackMenu : public Menu<BatWorkerFeedbackMenu> {
public:
    Link<Text> amountText;
    Link<Button> closeButton;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
