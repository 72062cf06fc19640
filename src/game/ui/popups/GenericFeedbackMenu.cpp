/*
 * Opens the popup through the menu base, then fills in its title and picture.
 */
#include "game/ui/popups/GenericFeedbackMenu.h"

namespace Tarnvale::Hollowmere::UI {

void GenericFeedbackMenu::Open(std::string_view title, Sprite picture) {
    GenericFeedbackMenu& menu = Menu::Open();
    menu.title->SetText(title);
    menu.icon->SetSprite(picture);
}

}  // namespace Tarnvale::Hollowmere::UI
