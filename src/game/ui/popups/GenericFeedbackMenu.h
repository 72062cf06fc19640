#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// Shows what the player has just received, as a title and a picture.
class GenericFeedbackMenu : public Menu<GenericFeedbackMenu> {
public:
    Link<Button> button;
    Link<Text> title;
    Link<Image> icon;

    static void Open(std::string_view title, Sprite picture);

private:
    void OnEnabled() override { button->OnClick().Subscribe(UntilDisabled(), Close); }
};

}  // namespace Tarnvale::Hollowmere::UI
