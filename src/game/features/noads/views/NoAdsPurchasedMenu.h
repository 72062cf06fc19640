#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class NoAdsPurchasedView : public Component {
public:
    std::vector<Ref<Object>> limitedObjects;
    std::vector<Ref<Object>> permanentObjects;
    Link<Text> timerText;
    Link<Button> closeButton;
};

// For a player who has the option: for good, or for how long still.
class NoAdsPurchasedMenu : public Menu<NoAdsPurchasedMenu> {
public:
    Link<NoAdsPurchasedView> view;

private:
    void OnEnabled() override;
    void UpdateTimer();
};

}  // namespace Tarnvale::Hollowmere::UI
