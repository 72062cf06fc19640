/*
 * Pops a word up from nothing over half a second and fades it over the next, resetting both values
 * at each enabling.
 */
#include "game/features/shop/ShopFeedbackMenu.h"

#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

void ShopFeedbackMenu::OnEnabled() {
    view->feedback->scale = {};
    view->canvasGroup->alpha = 1;
    ScaleTo(*view->feedback, 1, 0.5f).Eased(Ease::OutCirc).Start(UntilDisabled());
    FadeTo(*view->canvasGroup, 0, 0.5f).Eased(Ease::Linear).Delay(0.5f).Start(UntilDisabled());
}

}  // namespace Tarnvale::Hollowmere::UI
