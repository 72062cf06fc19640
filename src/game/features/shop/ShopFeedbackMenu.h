#pragma once

#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class ShopFeedbackView : public Component {
public:
    Link<Object> feedback;
    Link<Object> canvasGroup;
};

// A word that pops up and fades. It does not close itself, and nothing in the game opens it.
class ShopFeedbackMenu : public Menu<ShopFeedbackMenu> {
public:
    Link<ShopFeedbackView> view;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
